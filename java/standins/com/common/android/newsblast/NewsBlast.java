package com.common.android.newsblast;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/** Test stand-in for the news-blast service. */
public class NewsBlast {
    static {
        GameLibrary.load();
    }

    public static NewsBlast register() {
        NewsBlast news = new NewsBlast();
        news.nativeInit();
        return news;
    }

    public void doNewsBlast_always() {
        Recorder.record("NewsBlast.doNewsBlast_always");
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
