package com.common.standin;

/** A banner service whose class lacks "setLayout": registration stops there. */
public class BannerWithoutLayout {
    public void show() {
        Recorder.record("BannerWithoutLayout.show");
    }

    public void remove() {
        Recorder.record("BannerWithoutLayout.remove");
    }

    public int getAdViewWidth() {
        Recorder.record("BannerWithoutLayout.getAdViewWidth");
        return 320;
    }

    public int getAdViewHeight() {
        Recorder.record("BannerWithoutLayout.getAdViewHeight");
        return 50;
    }
}
