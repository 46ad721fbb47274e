/*
 * Connects the rewarded-video facade to its Java object. After nativeInit has registered that
 * object, show asks it directly and returns its answer. Outcomes arrive as separate native calls
 * on Java threads, are queued for the render thread, and there reach the slot of RewardedAds first
 * and the delegate second. A true result from show therefore says nothing about the reward, which
 * comes only through onRewarded.
 */
#include "platform/ads/RewardedAdsJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/ads/RewardedAds.h"
#include "platform/ads/RewardedAdsDelegate.h"
#include "platform/jni/JNIHelper.h"

namespace {

// The row index has to equal the constant in enum Method: kShow is 0, so "show" is the first row.
const jni::MethodSpec kMethods[] = {
    {"show", "()Z", "JNI get Java method show Failed!"},
};

} // namespace

RewardedAdsJNI* RewardedAdsJNI::getInstance() {
    static RewardedAdsJNI* instance = new RewardedAdsJNI();
    return instance;
}

// The Java VM is stored first, then class, object and method id follow in turn. Any failure
// returns early, and the caller nativeInit ignores the result, so the log is the place to look for
// the cause.
bool RewardedAdsJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "initial JNI RewardedAds class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache JNI jobject Java Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

bool RewardedAdsJNI::show() {
    // The env is looked up for each call rather than kept, because a JNIEnv is valid only on its
    // own thread and show may be called from different ones.
    JNIEnv* env = peer_.envFor(methods_[kShow]);
    if (env == nullptr) return false;
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kShow], "show", false);
}

void RewardedAdsJNI::onLoaded() {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->loadedCallback) ads->loadedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewardedLoaded();
}

// `message` refers to text owned by the queued lambda, so a slot or delegate that needs it after
// returning must copy it.
void RewardedAdsJNI::onFailed(const std::string& message) {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->loadFailedCallback) ads->loadFailedCallback(message);
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewardedFailed(message);
}

void RewardedAdsJNI::onClicked() {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->clickedCallback) ads->clickedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewardedClicked();
}

void RewardedAdsJNI::onCollapsed() {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->collapsedCallback) ads->collapsedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewardedCollapsed();
}

void RewardedAdsJNI::onExpanded() {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->expandedCallback) ads->expandedCallback();
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewardedExpanded();
}

// Both listeners receive the same values, so granting the reward in the slot and again in the
// delegate would grant it twice. Nothing here ties this report to onCollapsed; code that needs
// both must not assume an order.
void RewardedAdsJNI::onRewarded(const std::string& name, int amount, bool flag) {
    RewardedAds* ads = RewardedAds::getInstance();
    if (ads->rewardedCallback) ads->rewardedCallback(name, amount, flag);
    if (ads->getDelegate() != nullptr) ads->getDelegate()->onRewarded(name, amount, flag);
}

// Reports may come from any Java thread; they act on the render thread.
extern "C" {

// Registration happens inside the Java call, as thiz is a local reference that could not be used
// from a queued task.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    RewardedAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv*,
                                                                                                   jobject) {
    RenderThread::run([] { RewardedAdsJNI::getInstance()->onLoaded(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(
    JNIEnv* env, jobject, jstring message) {
    // toText needs the calling thread's env, so it runs in the capture and not in the lambda body.
    RenderThread::run([text = jni::toText(env, message)] { RewardedAdsJNI::getInstance()->onFailed(text); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv*,
                                                                                                    jobject) {
    RenderThread::run([] { RewardedAdsJNI::getInstance()->onClicked(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv*,
                                                                                                      jobject) {
    RenderThread::run([] { RewardedAdsJNI::getInstance()->onCollapsed(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv*,
                                                                                                     jobject) {
    RenderThread::run([] { RewardedAdsJNI::getInstance()->onExpanded(); });
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject,
                                                                                    jstring name, jint amount,
                                                                                    jboolean flag) {
    // Everything is captured by value, as the Java arguments are gone when the task runs. Only
    // JNI_TRUE sets the flag: 1 gives true, meaning no reward was earned, and 0 gives false,
    // meaning it was.
    RenderThread::run([text = jni::toText(env, name), amount, flagSet = flag == JNI_TRUE] {
        RewardedAdsJNI::getInstance()->onRewarded(text, amount, flagSet);
    });
}

} // extern "C"
