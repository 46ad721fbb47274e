/*
 * Links the native-ad facade to one Java object. Commands travel from VMQNativeAds through this
 * singleton to Java on the caller's thread, using the object and method ids cached by init.
 * Reports travel back through the exported functions, which queue them on the render thread, where
 * a slot of VMQNativeAds runs before its delegate. Java has to call nativeInit first: commands
 * issued earlier are dropped, not stored for later.
 */
#include "platform/ads/NativeBannerAdsJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/ads/BannerAdsDelegate.h"
#include "platform/ads/VMQNativeAds.h"
#include "platform/jni/JNIHelper.h"

namespace {

const jni::MethodSpec kMethods[] = {
    {"preload", "()V", "JNI get Java method preload Failed!"},
    {"setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!"},
    {"show", "()V", "JNI get Java method show Failed!"},
    {"isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!"},
    {"setVisible", "(Z)V", "JNI get Java method setVisible Failed!"},
    {"remove", "()V", "JNI get Java method remove Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
};

} // namespace

NativeBannerAdsJNI* NativeBannerAdsJNI::getInstance() {
    // Allocated once and never deleted, so a report that runs late during shutdown still finds the
    // object.
    static NativeBannerAdsJNI* instance = new NativeBannerAdsJNI();
    return instance;
}

// The numbered traces show how far registration got: the first precedes the class step, "22222"
// follows it, and "4444" follows the object step, just before the method lookup.
bool NativeBannerAdsJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    engine::androidLog(6, jni::kTag, "initial JNI NativeBannerAds init init !111111111111");
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "initial JNI NativeBannerAds class Failed!");
        return false;
    }
    engine::androidLog(6, jni::kTag, "initial JNI NativeBannerAds init init !22222");
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache JNI jobject Java Failed!");
        return false;
    }
    engine::androidLog(6, jni::kTag, "initial JNI NativeBannerAds init init !4444");
    return jni::findMethods(env, peer_, kMethods, methods_);
}

// Shared path for commands without arguments. `method` must be a Method constant below
// kMethodCount, as it indexes methods_ unchecked; it selects the Java method, and `name` must be
// kept in step with it.
void NativeBannerAdsJNI::callVoid(int method, const char* name) {
    JNIEnv* env = peer_.envFor(methods_[method]);
    if (env == nullptr) return;
    // Bounds the lifetime of local references made during the call; a native thread that does not
    // return to Java would otherwise accumulate them.
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[method], name);
}

void NativeBannerAdsJNI::callWithBool(int method, const char* name, bool value) {
    JNIEnv* env = peer_.envFor(methods_[method]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    // The value is passed as an exact jboolean, matching the Z in the signature of each method
    // called this way.
    jni::callVoid(env, peer_.object(), methods_[method], name, static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
}

// Repeats the steps of callVoid so that the "22" trace appears only if an env was obtained. A lone
// "11" trace means the Java method was not called.
void NativeBannerAdsJNI::preload() {
    engine::androidLog(6, jni::kTag, "JNI get Java NativeBannerAdsJNI method preload 11!");
    JNIEnv* env = peer_.envFor(methods_[kPreload]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kPreload], "preload");
    engine::androidLog(6, jni::kTag, "JNI get Java  NativeBannerAdsJNI method preload 22!");
}

void NativeBannerAdsJNI::setAutoShow(bool autoShow) { callWithBool(kSetAutoShow, "setAutoShow", autoShow); }

void NativeBannerAdsJNI::show() { callVoid(kShow, "show"); }

// False also stands for "not registered". For example, setAutoShow(true) before nativeInit is
// dropped, and isAutoShow() then still returns false.
bool NativeBannerAdsJNI::isAutoShow() {
    JNIEnv* env = peer_.envFor(methods_[kIsAutoShow]);
    if (env == nullptr) return false;
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kIsAutoShow], "isAutoShow", false);
}

void NativeBannerAdsJNI::setVisible(bool visible) { callWithBool(kSetVisible, "setVisible", visible); }

void NativeBannerAdsJNI::remove() { callVoid(kRemove, "remove"); }

void NativeBannerAdsJNI::setDebugMode(bool debug) { callWithBool(kSetDebugMode, "setDebugMode", debug); }

void NativeBannerAdsJNI::setLayout(int layout) {
    JNIEnv* env = peer_.envFor(methods_[kSetLayout]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kSetLayout], "setLayout", static_cast<jint>(layout));
}

// Runs on the render thread when it comes from Java. An empty slot or a null delegate is skipped
// independently of the other, and the delegate is read only after the slot returns, so the slot
// may replace it.
void NativeBannerAdsJNI::onLoaded() {
    VMQNativeAds* ads = VMQNativeAds::getInstance();
    if (ads->loadedCallback) ads->loadedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerLoaded();
}

void NativeBannerAdsJNI::onFailed(const std::string& message) {
    VMQNativeAds* ads = VMQNativeAds::getInstance();
    if (ads->loadFailedCallback) ads->loadFailedCallback(message);
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerLoadFailed(message);
}

void NativeBannerAdsJNI::onClicked() {
    VMQNativeAds* ads = VMQNativeAds::getInstance();
    if (ads->clickedCallback) ads->clickedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerClicked();
}

void NativeBannerAdsJNI::onCollapsed() {
    VMQNativeAds* ads = VMQNativeAds::getInstance();
    if (ads->collapsedCallback) ads->collapsedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerCollapsed();
}

void NativeBannerAdsJNI::onExpanded() {
    VMQNativeAds* ads = VMQNativeAds::getInstance();
    if (ads->expandedCallback) ads->expandedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onBannerExpanded();
}

// Reports may come from any Java thread; they act on the render thread.
extern "C" {

// The result of init is not passed back to Java; a failure shows up only in the log and in
// commands that have no effect.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    NativeBannerAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*, jobject) {
    RenderThread::run([] { NativeBannerAdsJNI::getInstance()->onLoaded(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env,
                                                                                               jobject,
                                                                                               jstring message) {
    // The text is converted while the Java call is still active and is then owned by the queued
    // lambda, because a jstring local reference ends with the call.
    RenderThread::run([text = jni::toText(env, message)] { NativeBannerAdsJNI::getInstance()->onFailed(text); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*,
                                                                                                 jobject) {
    RenderThread::run([] { NativeBannerAdsJNI::getInstance()->onClicked(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*,
                                                                                                   jobject) {
    RenderThread::run([] { NativeBannerAdsJNI::getInstance()->onCollapsed(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*,
                                                                                                  jobject) {
    RenderThread::run([] { NativeBannerAdsJNI::getInstance()->onExpanded(); });
}

} // extern "C"
