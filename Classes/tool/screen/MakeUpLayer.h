#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Map.h"
#include "engine/core/Size.h"
#include "engine/core/Vector.h"
#include "tool/screen/ToolScreenLayer.h"

namespace engine {
class Armature;
class Sprite;
} // namespace engine

class GridSelectAdapter;
class GridView;
class Tool;

/// Base of a make-up screen: a tool screen holding a model armature whose make-up bones carry
/// painting canvases, a tray of tools from a tool table, a grid of choices for the tool picked, and the
/// painted make-up turned into pictures.
///
/// A screen derives from it, creates itself through one of the initialisers (which run its four set-up
/// steps, initModel, replaceModel, initMakeUpBones and initGridAndAdapter; after them the model, the
/// make-up bone list and the adapter are set), routes its grid's taps to `itemClick`, registers the tool
/// manager for itself, calls `loadTools` and adds the tray. Taps on tools reach `toolClick`.
class MakeUpLayer : public ToolScreenLayer {
public:
    ~MakeUpLayer() override;

    // ---- the screen's set-up steps ----
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initMakeUpBones(std::vector<std::string>& bones) = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    /// A button handler a screen may use; empty here.
    virtual void clickCallback(engine::Ref*, TouchType) {}
    /// A choice in the grid (index from 1): the current tool's make-up logic takes it (with the tool's
    /// Click effect unless the tool is locked), or the model is dressed in it; then it shows as chosen.
    virtual void itemClick(GridView* grid, long index);
    /// Clears the current tool and hides the grid.
    void pageChange(int page) override;

    /// Picks the tool: a tool without choices hides the grid, another tool becomes current and shows its
    /// choices; a refused tool's use ends at once.
    void toolBegin(Tool* tool) override;
    /// As toolBegin, but the current tool tapped again hides the grid and is no longer current.
    void toolClick(Tool* tool) override;

    /// "<root>/<target>/icon".
    virtual std::string getIconPath(const std::string& target);
    /// "content/makeup".
    virtual std::string getMakeUpRootPath();
    /// The icons of `target`, loaded once and then reused.
    virtual engine::Vector<engine::Node*> getIconData(const std::string& target);
    virtual engine::Vector<engine::Node*> getIconDataInMap(const std::string& target);
    virtual bool isIconLoaded(const std::string& target);
    /// Icons 1 to N of the target's icon folder (N the files the platform lists there), those that load.
    virtual engine::Vector<engine::Node*> loadIconData(const std::string& target);
    /// The adapter shows the target's icons and its remembered choice for them.
    virtual void changeGridData(const std::string& target);

    virtual void setMakeUpSizeAndScale(const engine::Size& size, float scale);
    /// The make-up bones drawn into one picture of the make-up size, shifted by (half its width + x, y);
    /// mipmapped. Both sides must be powers of two: otherwise the assertion says so and the sprite is empty.
    virtual engine::Sprite* saveMakeUpSprite(float x, float y);
    /// A sprite of the canvas the bone shows; an empty sprite when it shows no canvas or there is no model.
    virtual engine::Sprite* getMakeUpSprite(const std::string& boneName);
    /// Every make-up bone's picture (getMakeUpSprite) by bone name; with `mipmap`, mipmapped.
    virtual void saveMakeUpInMap(engine::Map<std::string, engine::Sprite*>& pictures, bool mipmap);
    /// Pictures "<root>/<name>/<index>_<part>.png" on the bones "<name>_<part>", part 1, 2, ... while such
    /// a bone exists; part 1 falls back to "<root>/<name>/<index>.png", then to no display.
    virtual void changeClothes(const std::string& name, long index);

    Tool* getCurrentTool() const { return currentTool_; }
    const std::vector<std::string>& getMakeUpBones() const { return makeUpBones_; }
    const engine::Size& getMakeUpSize() const { return makeUpSize_; }

protected:
    MakeUpLayer() = default;

    void runSetUp() override;
    bool hearsToolTaps() const override { return true; }

    /// How many icon files the folder holds; the platform's listing of the asset folder.
    virtual int countIconFiles(const std::string& folder);

    engine::Size makeUpSize_;
    float makeUpScale_ = 0.0f;
    std::vector<std::string> makeUpBones_;
    std::unordered_map<std::string, engine::Vector<engine::Node*>> iconCache_;
    Tool* currentTool_ = nullptr;          // in the tray
    GridSelectAdapter* adapter_ = nullptr; // the grid's

private:
    /// Shows and chooses for a picked tool; `tapped` hides the grid when the tool is current already.
    void pickTool(Tool* tool, bool tapped);
};
