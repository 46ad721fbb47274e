#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/core/Color.h"
#include "tool/screen/MakeUpLayer.h"
#include "tool/screen/SpaLayer.h"

class GridView;

namespace tooltest {

/// Fixture art drawn into memory and written as PNG: shapes on a transparent picture, y down from the top.
class Art {
public:
    Art(int width, int height);
    void fill(engine::Color4B color);
    void ellipse(float cx, float cy, float rx, float ry, engine::Color4B color);
    void rect(int left, int top, int right, int bottom, engine::Color4B color);
    void ring(float cx, float cy, float outer, float inner, engine::Color4B color);
    /// Writes the picture to `path`; false when it cannot.
    bool save(const std::string& path) const;

private:
    int width_, height_;
    std::vector<engine::Color4B> pixels_;
};

/// The make-up screen of the tests: the doll model (fixtures/makeup/doll.ExportJson) at (320, 560), make-up
/// bones "lips", "cheek_l" and "cheek_r", a 600x100 grid of choices at the top, and a journal of its hooks
/// ("show grid", "hide grid", "added <tag>", "clothes <name> <index>").
class TestMakeUpScreen : public MakeUpLayer {
public:
    /// `iconRoot`: the folder on the search path where the icon folders lie, for counting their files.
    static TestMakeUpScreen* create(const std::string& iconRoot);
    /// Registers the tool manager here, loads the table into a tray at the bottom and adds it.
    ToolPageControl* setUpTools(const std::string& table);

    void initModel() override;
    void replaceModel() override {}
    void initMakeUpBones(std::vector<std::string>& bones) override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void toolAdded(Tool* tool) override;
    void changeClothes(const std::string& name, long index) override;

    GridView* getGrid() const { return grid_; }
    GridSelectAdapter* getAdapter() const { return adapter_; }

protected:
    int countIconFiles(const std::string& folder) override;

private:
    std::string iconRoot_;
    GridView* grid_ = nullptr;
};

/// The spa screen of the tests: the doll model at (320, 560) and a journal of the logic events it hears
/// ("spa done <bone>", "spa begin <bone>", "spa move <bone>") and of the tools put down ("spa end <tag>").
class TestSpaScreen : public SpaLayer {
public:
    static TestSpaScreen* create();
    ToolPageControl* setUpTools(const std::string& table);

    void initModel() override;
    void replaceModel() override {}
    void initUI() override {}
    void logicDone(engine::EventCustom* event) override;
    void logicBegin(engine::EventCustom* event) override;
    void logicMove(engine::EventCustom* event) override;
    void toolEnd(Tool* tool) override;
};

/// A running scene with the fixture art written into a scratch folder on the search path, the doll armature
/// registered and the recording classes, plus the logic "ClearingLogic" (writes "clear <boneName>" when its
/// results are cleared).
class ScreenSceneTest : public ToolSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& artRoot() const { return artRoot_; }
    /// The fixture file `name` of fixtures/makeup.
    static std::string fixture(const std::string& name);

private:
    std::string artRoot_;
};

/// Writes every picture the screen fixtures name below `root`.
void drawScreenArt(const std::string& root);

/// The lines of the journal that start with one of `prefixes`, in order; the journal is emptied.
std::vector<std::string> takeLines(std::initializer_list<const char*> prefixes);
inline std::vector<std::string> takeLines(const char* prefix) { return takeLines({prefix}); }
/// The world position of the middle of `node`'s box.
engine::Vec2 centreOf(const engine::Node* node);

} // namespace tooltest
