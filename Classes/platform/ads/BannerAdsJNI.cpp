/*
 * Carries banner requests to a Java object and its reports back. Java first calls nativeInit,
 * which stores the object and looks up its method ids; until then requests do nothing and sizes
 * read 0. Requests fetch a JNI environment, open a local frame and call through the stored id.
 * Reports enter through the exported functions, move to the render thread, and there run the
 * BannerAds slot followed by its delegate.
 */
#include "platform/ads/BannerAdsJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/ads/BannerAds.h"
#include "platform/ads/BannerAdsDelegate.h"
#include "platform/jni/JNIHelper.h"

namespace {

const jni::MethodSpec kMethods[] = {
    {"show", "()V", "JNI get Java method show Failed!"},
    {"remove", "()V", "JNI get Java method remove Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
    {"getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!"},
    {"getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!"},
};

} // namespace

BannerAdsJNI* BannerAdsJNI::getInstance() {
    static BannerAdsJNI* instance = new BannerAdsJNI();
    return instance;
}

bool BannerAdsJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    // The class comes before the object and the methods, since method ids are looked up on a
    // class.
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "initial JNI BannerAds class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache JNI jobject Java Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

void BannerAdsJNI::callVoid(int method, const char* name) {
    JNIEnv* env = peer_.envFor(methods_[method]);
    // No environment means the call cannot be made, so the request is dropped silently. The frame
    // below needs a valid env and so comes after this test.
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[method], name);
}

void BannerAdsJNI::show() { callVoid(kShow, "show"); }

void BannerAdsJNI::remove() { callVoid(kRemove, "remove"); }

void BannerAdsJNI::setLayout(int layout) {
    JNIEnv* env = peer_.envFor(methods_[kSetLayout]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kSetLayout], "setLayout", static_cast<jint>(layout));
}

float BannerAdsJNI::getBannerWidth() {
    JNIEnv* env = peer_.envFor(methods_[kGetWidth]);
    if (env == nullptr) return 0.0f;
    jni::LocalFrame frame(env);
    // Java answers in whole pixels, so 320 becomes 320.0f.
    return static_cast<float>(jni::callInt(env, peer_.object(), methods_[kGetWidth], "getAdViewWidth", 0));
}

float BannerAdsJNI::getBannerHeight() {
    JNIEnv* env = peer_.envFor(methods_[kGetHeight]);
    if (env == nullptr) return 0.0f;
    jni::LocalFrame frame(env);
    return static_cast<float>(jni::callInt(env, peer_.object(), methods_[kGetHeight], "getAdViewHeight", 0));
}

void BannerAdsJNI::onLoaded() {
    BannerAds* ads = BannerAds::getInstance();
    // The slot runs before the delegate is read, so a delegate changed inside the slot is the one
    // that gets this report. The other reports follow the same order.
    if (ads->loadedCallback) ads->loadedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerLoaded();
}

void BannerAdsJNI::onFailed(const std::string& message) {
    BannerAds* ads = BannerAds::getInstance();
    if (ads->loadFailedCallback) ads->loadFailedCallback(message);
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerLoadFailed(message);
}

void BannerAdsJNI::onClicked() {
    BannerAds* ads = BannerAds::getInstance();
    if (ads->clickedCallback) ads->clickedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerClicked();
}

void BannerAdsJNI::onCollapsed() {
    BannerAds* ads = BannerAds::getInstance();
    if (ads->collapsedCallback) ads->collapsedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerCollapsed();
}

void BannerAdsJNI::onExpanded() {
    BannerAds* ads = BannerAds::getInstance();
    if (ads->expandedCallback) ads->expandedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerExpanded();
}

// Reports may come from any Java thread; they act on the render thread.
extern "C" {

// The JVM finds this function by its name, built from the Java package, class and method, so
// renaming either side breaks the link. It runs directly on the calling thread, because env and
// thiz are valid only there and only during this call.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    BannerAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject) {
    RenderThread::run([] { BannerAdsJNI::getInstance()->onLoaded(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject,
                                                                                       jstring message) {
    // The message is turned into text before the hand-over: the jstring is a local reference that
    // dies when this function returns, and env belongs to the calling thread. The lambda owns its
    // copy and can run a frame later.
    RenderThread::run([text = jni::toText(env, message)] { BannerAdsJNI::getInstance()->onFailed(text); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject) {
    RenderThread::run([] { BannerAdsJNI::getInstance()->onClicked(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*, jobject) {
    RenderThread::run([] { BannerAdsJNI::getInstance()->onCollapsed(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject) {
    RenderThread::run([] { BannerAdsJNI::getInstance()->onExpanded(); });
}

} // extern "C"
