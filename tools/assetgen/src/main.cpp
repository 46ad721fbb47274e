// assetgen: draws the demo asset pack (pictures and tables) under a resource root.
//   assetgen [--data DIR] [--font FILE] [--only PREFIX] [--list] [--previews] OUTDIR
//   --previews writes the assembled characters instead of the pack.
#include <cstdio>
#include <cstring>
#include <string>

#include "Families.h"

#ifndef ASSETGEN_DATA_DIR
// Used only when the build does not define the macro itself; being relative, this fallback
// resolves against the working directory, and --data overrides either value at run time.
#define ASSETGEN_DATA_DIR "data"
#endif
#ifndef ASSETGEN_FONT
#define ASSETGEN_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace {

// Returns the exit status so that main can print and leave in one statement; 2 marks a bad command
// line, while 1 marks a font or write failure.
int usage() {
    std::fprintf(stderr, "usage: assetgen [--data DIR] [--font FILE] [--only PREFIX] [--list] [--previews] OUTDIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = ASSETGEN_DATA_DIR;
    std::string fontFile = ASSETGEN_FONT;
    std::string only;
    std::string outDir;
    bool list = false;
    bool previews = false;
    for (int i = 1; i < argc; ++i) {
        // Guards the argv[++i] reads below. With "assetgen out --data", i is 2 and argc is 3, so
        // this is false, the option matches no branch and the run ends in usage().
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
            // The increment consumes the value, so the loop never examines it as an option, even
            // if it starts with a dash.
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--font") == 0 && hasValue) {
            fontFile = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            only = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0) {
            list = true;
        } else if (std::strcmp(argv[i], "--previews") == 0) {
            previews = true;
        } else if (argv[i][0] != '-' && outDir.empty()) {
            // Only one output directory is accepted: once it is set, a second bare argument falls
            // through to usage().
            outDir = argv[i];
        } else {
            return usage();
        }
    }
    // Listing the pack writes nothing, so --list can do without OUTDIR.
    if (outDir.empty() && !list) return usage();

    assetgen::Font font;
    if (!font.load(fontFile)) {
        std::fprintf(stderr, "assetgen: cannot load the font %s\n", fontFile.c_str());
        return 1;
    }
    const assetgen::ArtContext context{font, dataDir, fontFile};
    assetgen::Manifest manifest;
    // Previews fill the manifest alone and return before any of the pack is added.
    if (previews) {
        assetgen::addCharacterPreviews(manifest, context);
        assetgen::addMapPreview(manifest, context);
        assetgen::addTailorPreviews(manifest, context);
        assetgen::addDressPreviews(manifest, context);
        return manifest.writeAll(outDir) == 0 ? 0 : 1;
    }
    assetgen::addLaunchArt(manifest, context);
    assetgen::addCoverArt(manifest, context);
    assetgen::addMapArt(manifest, context);
    assetgen::addCharacterArt(manifest, context);
    assetgen::addButtonArt(manifest, context);
    assetgen::addPopupArt(manifest, context);
    assetgen::addMiscArt(manifest, context);
    assetgen::addTables(manifest, context);
    assetgen::addWidgetArt(manifest, context);
    assetgen::addTailorArt(manifest, context);
    assetgen::addTailorSewArt(manifest, context);
    assetgen::addBrushArt(manifest, context);
    assetgen::addDesignTableArt(manifest, context);
    assetgen::addBagArt(manifest, context);
    assetgen::addBagItemArt(manifest, context);
    assetgen::addCardArt(manifest, context);
    assetgen::addTailorDecorateArt(manifest, context);
    assetgen::addDressArt(manifest, context);
    assetgen::addPhotoArt(manifest, context);

    // Returns ahead of writeAll, so outDir may still be empty here.
    if (list) {
        for (const auto& entry : manifest.entries()) std::printf("%s\n", entry.path.c_str());
        return 0;
    }
    return manifest.writeAll(outDir, only) == 0 ? 0 : 1;
}
