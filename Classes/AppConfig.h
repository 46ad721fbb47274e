#pragma once

// Compiled-in settings of the app: there is no configuration file.
namespace AppConfig {

/// Title of the GL view's window.
extern const char* const kWindowTitle;
/// The maker's privacy-policy page, opened from the cover.
extern const char* const kPrivacyPolicyUrl;
/// Album folder that photos are saved into, under the storage path.
extern const char* const kAlbumName;

} // namespace AppConfig
