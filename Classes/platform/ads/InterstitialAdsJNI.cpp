/*
 * Carries interstitial calls both ways between C++ and one Java object. Java's nativeInit hands
 * that object over, init caches it along with its method id, and show then calls into it on the
 * caller's thread. In the other direction each native report is queued through RenderThread::run
 * and ends in an on... method, which calls a slot of InterstitialAds and then its delegate. Before
 * registration show answers false, while the reports do not use the cached object.
 */
#include "platform/ads/InterstitialAdsJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/ads/InterstitialAds.h"
#include "platform/ads/InterstitialAdsDelegate.h"
#include "platform/jni/JNIHelper.h"

namespace {

// Rows follow the order of enum Method, because methods_ is indexed by those constants; a new row
// needs its constant at the same position. "()Z" means no arguments and a boolean result.
const jni::MethodSpec kMethods[] = {
    {"show", "()Z", "JNI get Java method show Failed!"},
};

} // namespace

InterstitialAdsJNI* InterstitialAdsJNI::getInstance() {
    static InterstitialAdsJNI* instance = new InterstitialAdsJNI();
    return instance;
}

// The class is adopted before the method lookup that depends on it. A failed step ends the
// registration, so on a first attempt methods_ keeps its null ids.
bool InterstitialAdsJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "initial JNI InterstitialAds class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache JNI jobject Java Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

bool InterstitialAdsJNI::show() {
    JNIEnv* env = peer_.envFor(methods_[kShow]);
    // Without an env the Java side is not asked, so false can mean either "not registered" or a
    // refusal by Java.
    if (env == nullptr) return false;
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kShow], "show", false);
}

// The slot is tested first because calling an empty std::function is an error. The delegate is
// fetched after the slot has run, so a slot that sets or clears it already affects this report.
void InterstitialAdsJNI::onLoaded() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    if (ads->loadedCallback) ads->loadedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onInterstitialLoaded();
}

void InterstitialAdsJNI::onFailed(const std::string& message) {
    InterstitialAds* ads = InterstitialAds::getInstance();
    if (ads->loadFailedCallback) ads->loadFailedCallback(message);
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onInterstitialFailed(message);
}

void InterstitialAdsJNI::onClicked() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    if (ads->clickedCallback) ads->clickedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onInterstitialClicked();
}

void InterstitialAdsJNI::onCollapsed() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    if (ads->collapsedCallback) ads->collapsedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onInterstitialCollapsed();
}

void InterstitialAdsJNI::onExpanded() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    if (ads->expandedCallback) ads->expandedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onInterstitialExpanded();
}

// Reports may come from any Java thread; they act on the render thread.
extern "C" {

// Runs at once instead of being queued: env and thiz are valid only on this thread and during this
// call.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    InterstitialAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*,
                                                                                                   jobject) {
    RenderThread::run([] { InterstitialAdsJNI::getInstance()->onLoaded(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(
    JNIEnv* env, jobject, jstring message) {
    // The capture converts the string on the Java thread, before queueing. Only the copied text
    // travels, since neither env nor the local reference may be used later on the render thread.
    RenderThread::run([text = jni::toText(env, message)] { InterstitialAdsJNI::getInstance()->onFailed(text); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*,
                                                                                                    jobject) {
    RenderThread::run([] { InterstitialAdsJNI::getInstance()->onClicked(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*,
                                                                                                      jobject) {
    RenderThread::run([] { InterstitialAdsJNI::getInstance()->onCollapsed(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*,
                                                                                                     jobject) {
    RenderThread::run([] { InterstitialAdsJNI::getInstance()->onExpanded(); });
}

} // extern "C"
