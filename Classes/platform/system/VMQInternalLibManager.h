#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

/// The platform's small services (alerts, network check, rating, mail, storage, album), forwarded to the
/// Java system-function bridge. While no Java object is registered the calls log and give defaults; the
/// network, tablet and has-rated queries then answer true.
class VMQInternalLibManager {
public:
    static VMQInternalLibManager* getInstance();

    virtual void popAlertDialog(const char* message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    /// Writes `image` as a JPEG named after the local time into the folder `album` under the storage path,
    /// then calls `callback` (when set) with whether the file was written, and after a successful write asks
    /// for a media scan. A photo taken in the same second as an earlier one gets a suffix instead of
    /// replacing it. The image stays with the caller.
    virtual void saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback,
                             const std::string& album);
    virtual void rateUs();
    virtual void sendEmail(const char* subject, const char* message);
    virtual void sendEmailAndFilePic(const char* subject, const char* message, const char* filePath);
    virtual void endSession();
    virtual bool hasRated();

    /// Asks the media scanner to add the file to the gallery.
    void refreshDCIM(const std::string& filePath);
    /// The photo root; empty while not registered.
    std::string getSDCardPath();
    void makeToast(const char* message);
    /// Number of files in an asset folder; 0 while not registered.
    int listAssetFiles(const std::string& folder);
    /// 0 while not registered.
    float densityScale();
    /// Makes one directory level with mode 0777 (less the process's umask); true when it exists afterwards.
    bool createDirectory(const char* path);
    /// Opens the cross-promotion screen with the animation value 1 and no parameters.
    void showMoreGames();
    void doNewsBlast();

protected:
    VMQInternalLibManager() = default;
    virtual ~VMQInternalLibManager() = default;

private:
    static VMQInternalLibManager* instance_;
};
