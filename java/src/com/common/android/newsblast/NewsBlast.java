package com.common.android.newsblast;

import com.common.jni.GameLibrary;

/** Desktop news blast: no news. */
public class NewsBlast {
    static {
        GameLibrary.load();
    }

    public static NewsBlast register() {
        NewsBlast news = new NewsBlast();
        news.nativeInit();
        return news;
    }

    public void doNewsBlast_always() {}

    public native void nativeInit();
    public native void nativeDestroy();
}
