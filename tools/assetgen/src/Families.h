#pragma once

#include "ArtContext.h"
#include "Manifest.h"

namespace assetgen {

// Each family adds the files of one group of screens to the manifest.
void addLaunchArt(Manifest& manifest, const ArtContext& context);     // logo frames, dormant splash
void addCoverArt(Manifest& manifest, const ArtContext& context);      // cover background, title, play
void addMapArt(Manifest& manifest, const ArtContext& context);        // town map and its foreground pieces
void addCharacterArt(Manifest& manifest, const ArtContext& context);  // atlas pages of the characters
void addButtonArt(Manifest& manifest, const ArtContext& context);     // corner buttons
void addPopupArt(Manifest& manifest, const ArtContext& context);      // question box and rate prompt
void addMiscArt(Manifest& manifest, const ArtContext& context);       // loading, cross-promotion, particles
void addTables(Manifest& manifest, const ArtContext& context);        // Reward.csv
void addWidgetArt(Manifest& manifest, const ArtContext& context);     // lock badges, item borders, sparkle
void addTailorArt(Manifest& manifest, const ArtContext& context);     // the sewing room and its steps
void addTailorSewArt(Manifest& manifest, const ArtContext& context);  // ironing, cutting and sewing
void addBrushArt(Manifest& manifest, const ArtContext& context);     // painting brushes
void addDesignTableArt(Manifest& manifest, const ArtContext& context);  // the design tables' room and trays
void addBagArt(Manifest& manifest, const ArtContext& context);       // the six bag shapes
void addBagItemArt(Manifest& manifest, const ArtContext& context);   // paints, pendants, decorations
void addCardArt(Manifest& manifest, const ArtContext& context);      // cards, formats, stickers, pens
void addTailorDecorateArt(Manifest& manifest, const ArtContext& context);  // decorations, finish panel
void addDressArt(Manifest& manifest, const ArtContext& context);     // the dress-up model, wardrobe and scene
void addPhotoArt(Manifest& manifest, const ArtContext& context);     // the photo shoot and the change effects

/// The characters standing as their pages assemble them, to look at while editing (not in the pack).
void addCharacterPreviews(Manifest& manifest, const ArtContext& context);
/// The map with its pieces, the characters and the tap areas laid over it, to check the layout.
void addMapPreview(Manifest& manifest, const ArtContext& context);
/// The workshop's model with the measuring lines, and wearing each garment where the game puts it.
void addTailorPreviews(Manifest& manifest, const ArtContext& context);
/// The dress-up girl in several outfits, and wearing workshop garments, to check the wardrobe's fit.
void addDressPreviews(Manifest& manifest, const ArtContext& context);

}  // namespace assetgen
