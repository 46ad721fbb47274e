#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "framework/StudioLayer.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Sprite;
} // namespace engine

class GridSelectAdapter;
class GridView;

/// Base of a dress-up screen: a layout-file screen that owns a skeleton model, a grid of item icons with
/// its adapter, the category the grid shows and the icon lists already built per category.
///
/// The init operations build the screen in a fixed order: the base layer (layout file, widget file or none),
/// then `initModel`, `replaceModel` and `initGridAndAdapter`, which the derived screen supplies. The defaults
/// dress by numbered pictures under "content/dress" and list icons from "<root>/<category>/icon".
class DressLayer : public StudioLayer {
public:
    ~DressLayer() override;

    /// The base of that kind, then the three building steps; the base's answer.
    bool initWithCSBFile(const std::string& layoutFile) override;
    bool initWithFile(const std::string& widgetFile) override;
    bool initWithNoFile();

    // ---- what a derived screen supplies ----
    /// Creates the model and stores it with `setModel`.
    virtual void initModel() = 0;
    /// Puts the model into its first state.
    virtual void replaceModel() = 0;
    /// Creates the grid and its adapter, stores them and wires the grid's taps to `itemClick`.
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    // ---- defaults a derived screen may replace ----
    /// Dresses item `index` (from 1) of the grid's category and moves the selection frame there.
    virtual void itemClick(GridView* grid, long index);
    /// The category's icons into the adapter, with the remembered choice framed.
    virtual void changeGridData(const std::string& category);
    virtual std::string getIconPath(const std::string& category);
    virtual std::string getDressRootPath();
    /// The cached list of the category, else a new one from `loadIconData`.
    virtual engine::Vector<engine::Node*> getIconData(const std::string& category);
    virtual engine::Vector<engine::Node*> getIconDataInMap(const std::string& category);
    virtual bool isIconLoaded(const std::string& category);
    /// Sprites of "<icon folder>/<i>.png" for i from 1 to the folder's file count, missing ones left out;
    /// cached under the category unless it is there already.
    virtual engine::Vector<engine::Node*> loadIconData(const std::string& category);
    /// Make-up pictures on the model; this model has no make-up slots, so only a missing model is logged.
    virtual void changeMakeUps(const std::map<std::string, engine::Sprite*>& makeUps, float scale);
    /// The numbered pictures of item `index` into "<category>_<n>"; for part 1 the plain picture, then the
    /// picture file `fallback` (when not empty) stand in for a missing one, for later parts `fallback` only.
    virtual void changeClothes(const std::string& category, long index, const std::string& fallback);
    virtual std::string getIconName(const std::string& category, int index);

    /// A sprite of `file` drawn at `scale` into a smooth picture of its own; null when it cannot be loaded.
    engine::Sprite* getScaleSprite(const std::string& file, float scale);
    void changeSkinWithScale(const std::string& name, engine::Node* node, float scale);

    engine::SkeletonAnimation* getModel() const { return model_; }
    GridView* getGridView() const { return gridView_; }
    GridSelectAdapter* getAdapter() const { return adapter_.get(); }
    const std::string& getCurrentCategory() const { return currentCategory_; }

protected:
    DressLayer();

    /// How many files the platform lists in an icon folder (the Java side's asset listing).
    virtual int countIconFiles(const std::string& folder);
    /// Runs the three building steps.
    void build();

    void setModel(engine::SkeletonAnimation* model) { model_ = model; }
    void setGridView(GridView* grid) { gridView_ = grid; }
    /// The layer keeps one reference of its own to the adapter (the grid holds another).
    void setAdapter(GridSelectAdapter* adapter);
    void setCurrentCategory(const std::string& category) { currentCategory_ = category; }
    void cacheIcons(const std::string& category, const engine::Vector<engine::Node*>& icons);

private:
    engine::SkeletonAnimation* model_ = nullptr; // the scene graph owns the model and the grid
    GridView* gridView_ = nullptr;
    engine::RefPtr<GridSelectAdapter> adapter_;
    std::string currentCategory_;
    std::unordered_map<std::string, engine::Vector<engine::Node*>> iconCache_;
};
