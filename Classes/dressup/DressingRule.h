#pragma once

#include <functional>
#include <string>

namespace engine {
class SkeletonAnimation;
class Texture2D;
} // namespace engine

/// How a picture goes on the dress-up model, the part both the dress-up room and the photo shoot follow:
/// which slots a category shows or hides, the dress-map entries a dress or a top and bottom clear, the
/// numbered pictures "<root>/<c>/<i>_<n>.png" filling the slots "<c>_<n>", the plain picture
/// "<root>/<c>/<i>.png" and the workshop's garments. The scenes add what differs (records, effects).
///
/// A missing picture is the ordinary sign for the next fallback: it is looked for without a warning. A slot
/// the model lacks changes nothing. Render thread only.
class DressingRule {
public:
    static constexpr const char* kRoot = "content/dress";

    /// A rule for `model`, which may be null (then nothing changes).
    explicit DressingRule(engine::SkeletonAnimation* model, std::string root = kRoot);

    /// Shows or hides the slot through its colour's alpha (1 or 0); the attachment stays.
    static void slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show);
    static bool hasSlot(engine::SkeletonAnimation* model, const std::string& slotName);
    /// The texture of `file` when it exists (through the texture cache), else null without a log line.
    static engine::Texture2D* probePicture(const std::string& file);

    /// What a category shows before its pictures: a dress hides "top" and "bottom" and clears their
    /// dress-map values, a top or bottom hides "dress" and clears its value, hair 2, 3 and 10 hide "hair_2",
    /// a bag, socks or tie shows its slot.
    void showSlotsFor(const std::string& category, long index) const;
    /// Fills "<c>_<n>" for n = 1, 2, ... while the model has slot "<c>_<n>" (trying each picture once).
    /// When picture 1 is missing `unnumbered` runs; its answer true ends the loop there.
    void fillPictures(const std::string& category, long index, const std::function<bool()>& unnumbered) const;
    /// The plain picture into the category's slot ("hair_1" for hair), shown; `beforeShow` gets the slot
    /// first. When the picture is missing the slot named after the category is hidden; the result is the
    /// slot filled, or empty.
    std::string showPlain(const std::string& category, long index,
                          const std::function<void(const std::string& slotName)>& beforeShow = nullptr) const;

    /// A workshop garment shown in the slot of its kind.
    struct Tailored {
        /// "top", "bottom" or "dress"; empty when `position` names no stored garment.
        std::string kind;
        /// False when the garment gave no picture (nothing was swapped).
        bool shown = false;
    };
    /// Garment `position` (from 1) of the workshop's record, drawn at scale 1 into a picture of its own and
    /// shown upright in the slot named after its kind. Slots are not shown or hidden here.
    Tailored showTailored(long position) const;
    /// For a tailored kind: "dress" hides "top" and "bottom" and shows "dress"; "top" or "bottom" the reverse.
    void showTailoredSlots(const std::string& kind) const;

    std::string picturePath(const std::string& category, long index, int part) const;
    engine::SkeletonAnimation* getModel() const { return model_; }

private:
    engine::SkeletonAnimation* model_; // owned by the scene graph
    std::string root_;
};
