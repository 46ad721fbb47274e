/*
 * Feeds layout files and inline JSON strings to the layout loader and to the reader for widget
 * files, then checks the nodes, widgets and timelines that come out and the lines that reach the
 * log. Failing input is judged by two signs together: a null result and a captured log line with
 * the file's name and the fault. File names are relative and resolve against the resource root and
 * search paths that the fixture sets before each test. Tests on inline text pass a made-up file
 * name, which serves to label the message.
 */
#include "engine/layout/LayoutLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/core/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/GUIReader.h"
#include "engine/layout/NodeReadContext.h"
#include "engine/layout/NodeReaderRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LayoutLoaderTest : public layouttest::LayoutTest {};

// Each broken file gives null and exactly one line under "layout" with the file's name and the fault.
TEST_F(LayoutLoaderTest, BrokenFilesFailWithOneLineNamingFileAndFault) {
    // Picks the entry point for a case, so the same name can be tried through more than one:
    // "ui/missing.csb" appears once for Node and once for Timeline.
    enum class Reader { Node, Timeline, Widget };
    struct Case {
        const char* file;
        Reader reader;
        const char* fault;
    };
    // Each fault is a fragment searched for in the message, not the whole message. Several begin
    // with the place of the fault, as in root/children[0] "volume", which gives the path from the
    // root and then the node's name.
    const std::vector<Case> cases = {
        {"ui/missing.csb", Reader::Node, "file not found"},
        {"broken/bad_json.csb", Reader::Node, "not valid JSON: parse error at line 2"},
        {"broken/no_marker.csb", Reader::Node, "\"format\" is missing"},
        {"broken/unknown_type.csb", Reader::Node, "root/children[0] \"volume\": unknown node type \"Slider\""},
        {"broken/wrong_type.csb", Reader::Node, "\"btn_yes\": \"scale\" must be a number or [x, y]"},
        {"broken/unknown_field.csb", Reader::Node, "unknown field \"postion\" for a Node"},
        {"broken/bad_audio.csb", Reader::Node, "components[0]: \"loop\" must be true or false"},
        {"broken/bad_easing.csb", Reader::Timeline, "unknown easing \"wobbly\""},
        {"broken/missing_target.csb", Reader::Timeline, "no node named \"pannel\" in the file"},
        {"broken/node_root.json", Reader::Widget, "the root must be a widget"},
        {"ui/missing.json", Reader::Widget, "file not found"},
        {"ui/missing.csb", Reader::Timeline, "file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Created anew for each case, so the count of one line below covers this case alone.
        LogCapture log;
        // Ref is the common base that lets the three readers' different return types share one
        // variable.
        Ref* made = nullptr;
        switch (c.reader) {
        case Reader::Node: made = LayoutLoader::createNode(c.file); break;
        case Reader::Timeline: made = LayoutLoader::createTimeline(c.file); break;
        case Reader::Widget: made = GUIReader::widgetFromJsonFile(c.file); break;
        }
        EXPECT_EQ(made, nullptr);
        // Fatal because the next line indexes the first entry. A failure here also leaves the
        // whole test, so the remaining cases do not run.
        ASSERT_EQ(log.lines().size(), 1u);
        const LogCapture::Line& line = log.lines()[0];
        EXPECT_EQ(line.tag, "layout");
        EXPECT_EQ(line.priority, LogPriority::Warn);
        // A missing file and a broken one carry different markers, each followed by the name.
        const bool missing = std::string(c.fault) == "file not found";
        // For "ui/missing.csb" this looks for "layout file not found: ui/missing.csb", and for
        // "broken/bad_json.csb" it looks for "layout file broken: broken/bad_json.csb".
        EXPECT_NE(line.message.find(std::string(missing ? "layout file not found: " : "layout file broken: ") +
                                    c.file),
                  std::string::npos)
            << line.message;
        // For missing files the fault text is already part of the marker checked above, so this
        // line adds something only for the broken ones.
        EXPECT_NE(line.message.find(c.fault), std::string::npos) << line.message;
    }
}

// The JSON library reports a number too large for a double apart from its syntax errors; both are bad files.
TEST_F(LayoutLoaderTest, ANumberBeyondRangeIsABrokenFileNotAnException) {
    // 1e999 is well-formed JSON, but a double ends near 1.8e308, so the text passes the grammar
    // and fails on conversion.
    const std::string text = R"({"format": "layout", "root": {"type": "Node", "position": [1e999, 0]}})";
    LogCapture log;
    EXPECT_EQ(LayoutLoader::createNodeFromString(text, "ui/huge.csb"), nullptr);
    // The same text has no "timeline" at all, yet the call must still log: the whole document is
    // parsed before either part of it is looked for.
    EXPECT_EQ(LayoutLoader::createTimelineFromString(text, "ui/huge.csb"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].message.find("layout file broken: ui/huge.csb: not valid JSON"), std::string::npos)
        << log.lines()[0].message;
}

// Whole numbers wider than an int would wrap into another tag, z order or frame.
TEST_F(LayoutLoaderTest, AWholeNumberBeyondAnIntIsABrokenFile) {
    // In 32 bits 4294967297 (2^32 + 1) would wrap to tag 1 and 4294967296 (2^32) to duration 0,
    // both plausible values that nobody would notice.
    const std::string text = R"({"format": "layout", "root": {"type": "Node", "name": "n", "tag": 4294967297},
        "timeline": {"duration": 4294967296}})";
    LogCapture log;
    EXPECT_EQ(LayoutLoader::createNodeFromString(text, "ui/wide.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createTimelineFromString(text, "ui/wide.csb"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].message.find("\"tag\" must be an integer"), std::string::npos) << log.lines()[0].message;
    // The timeline call complains about "duration" and not about "tag", so each call reports the
    // fault in the part it reads.
    EXPECT_NE(log.lines()[1].message.find("\"duration\" must be an integer"), std::string::npos) << log.lines()[1].message;
}

// A glyph takes its size squared in memory: a million-point text asked for hundreds of gigabytes.
TEST_F(LayoutLoaderTest, AFontSizeNoScreenCanShowIsABrokenFile) {
    // Both ends of the range are covered: zero is already too small, while 512 itself is still
    // allowed. The last case shows that a button's title size has the same lower limit under its
    // own field name.
    const struct {
        const char* node;
        const char* fault;
    } cases[] = {
        {R"({"type": "Text", "text": "Hi", "fontSize": 1000000})", "\"fontSize\" must be above 0 and at most 512"},
        {R"({"type": "Text", "text": "Hi", "fontSize": 0})", "\"fontSize\" must be above 0 and at most 512"},
        {R"({"type": "Button", "title": "Go", "titleFontSize": -3})", "\"titleFontSize\" must be above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        LogCapture log;
        // Wraps the bare node into a full document; the closing "}" ends the object that the
        // prefix opens.
        EXPECT_EQ(LayoutLoader::createNodeFromString(std::string(R"({"format": "layout", "root": )") + c.node + "}",
                                                     "ui/font.csb"),
                  nullptr);
        // (The fixture's folder has no font, which the text logs as well.)
        EXPECT_EQ(log.count("layout file broken: ui/font.csb"), 1);
        EXPECT_TRUE(log.contains(c.fault));
    }
}

// Having no timeline is not a fault. A null from createTimeline therefore has two meanings, and
// only the log tells them apart: empty here, one line for a missing or broken file.
TEST_F(LayoutLoaderTest, FileWithoutTimelineGivesNoTimelineSilently) {
    LogCapture log;
    RefPtr<Node> root(LayoutLoader::createNode("ui/empty.csb"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), Size(640, 960));
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(LayoutLoader::createTimeline("ui/empty.csb"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// The expected values mirror the fixture file, so the two must be changed together. Paired fields
// such as scale (2, 0.5) and size (30, 40) hold different numbers, so a reader that swapped the
// axes would be caught.
TEST_F(LayoutLoaderTest, ReadsEveryNodeFieldAndEachContainerTakesItsChildren) {
    ASSERT_TRUE(layouttest::haveGL()) << "the text widget rasterises glyphs";
    RefPtr<Node> root(LayoutLoader::createNode("ui/fields.csb"));
    ASSERT_TRUE(root);
    auto* panel = dynamic_cast<ui::Layout*>(root.get());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isClippingEnabled());

    Node* plain = root->getChildByName("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getTag(), 12);
    EXPECT_EQ(plain->getLocalZOrder(), 3);
    EXPECT_EQ(plain->getPosition(), Vec2(10, 20));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(plain->getContentSize(), Size(30, 40));
    EXPECT_FLOAT_EQ(plain->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(plain->getRotation(), 45.0f);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getColor(), Color3B(255, 0, 0));

    auto* label = dynamic_cast<ui::Text*>(root->getChildByName("label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Shoulder");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20.0f);

    auto* scroll = dynamic_cast<ui::ScrollView*>(root->getChildByName("scroll"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 900));
    EXPECT_TRUE(scroll->isBounceEnabled());
    // The child is looked up in the inner container, which is where the scroll view puts its
    // children, and its position lies within the 200 by 900 inner size.
    EXPECT_EQ(scroll->getInnerContainer()->getChildByName("in_scroll")->getPosition(), Vec2(100, 850));

    auto* list = dynamic_cast<ui::ListView*>(root->getChildByName("list"));
    ASSERT_TRUE(list);
    // Fatal, so that getItem(1) below is asked for an index that exists.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "item_1");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 8.0f);

    auto* pages = dynamic_cast<ui::PageView*>(root->getChildByName("pages"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPage(0)->getContentSize(), Size(300, 200));

    auto* row = dynamic_cast<ui::Widget*>(root->findNodeByName("row"));
    ASSERT_TRUE(row);
    // The getter hands out the general parameter type, so a cast is needed to reach the gravity;
    // it gives null if the file produced another kind of parameter.
    auto* parameter = dynamic_cast<ui::LinearLayoutParameter*>(row->getLayoutParameter());
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->getGravity(), ui::LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
    EXPECT_EQ(parameter->getMargin(), ui::Margin(0, 10, 0, 0));
    scene->addChild(root);
    frames(1, 1.0f / 60);  // draws every widget once
}

TEST_F(LayoutLoaderTest, OlderWidgetFileLoadsIntoTheSameWidgets) {
    ASSERT_TRUE(layouttest::haveGL());
    // The same function is called through the class name in the tests above, so it is static and
    // the instance plays no part in the result.
    RefPtr<ui::Widget> panel(GUIReader::getInstance()->widgetFromJsonFile("ui/record.json"));
    ASSERT_TRUE(panel);
    EXPECT_NE(dynamic_cast<ui::Layout*>(panel.get()), nullptr);
    auto* value = dynamic_cast<ui::Text*>(panel->findNodeByName("Shoulder_value"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getString(), "0");
    EXPECT_NE(panel->findNodeByName("btn_next"), nullptr);
    // The screen-layout loader reads widget files too; the widget reader wants a widget at the root.
    RefPtr<Node> asNode(LayoutLoader::createNode("ui/record.json"));
    // Acceptance runs one way: the screen loader takes a widget file, while the widget reader
    // refuses a file with a plain node at its root, as the "broken/node_root.json" case shows.
    EXPECT_TRUE(asNode);
    LogCapture log;
    // The timeline is an empty object, so it is the presence of the key that gets the file
    // refused, not its content.
    EXPECT_EQ(GUIReader::widgetFromJsonString(
                  R"({ "format": "widgets", "root": { "type": "Layout" }, "timeline": {} })", "ui/old.json"),
              nullptr);
    EXPECT_EQ(log.count("layout file broken: ui/old.json: widget files have no \"timeline\""), 1);
}

// Another module adds its own node type; its fields are checked like the engine's own.
TEST_F(LayoutLoaderTest, RegisteredReaderMakesItsTypeLoadable) {
    // Loaded twice: with the reader registered it must give a node, and after unregistering it
    // must fail.
    const char* text = R"({ "format": "layout", "root": { "type": "Node", "children": [
        { "type": "Particle", "name": "sparkle", "file": "particle/star.plist", "position": [5, 6] } ] } })";
    // The reader captures this by reference, so it has to outlive the registration.
    std::string seenFile;
    NodeReaderRegistry::registerReader("Particle", [&](NodeReadContext& context) -> Node* {
        // A missing field comes back as an empty string, so the reader decides for itself that
        // "file" is required. It reports through fail(), which adds the file and the node's place
        // to the message, and returns null to stop the load.
        seenFile = context.getString("file");
        if (seenFile.empty()) {
            context.fail("\"file\" is missing");
            return nullptr;
        }
        // The reader returns a bare node. The name and the position (5, 6) are applied by the
        // loader, as the lookup of "sparkle" below confirms.
        return Node::create();
    });
    RefPtr<Node> root(LayoutLoader::createNodeFromString(text, "ui/sparkle.csb"));
    ASSERT_TRUE(root);
    EXPECT_EQ(seenFile, "particle/star.plist");
    EXPECT_EQ(root->getChildByName("sparkle")->getPosition(), Vec2(5, 6));
    {
        LogCapture log;
        EXPECT_EQ(LayoutLoader::createNodeFromString(
                      R"({ "format": "layout", "root": { "type": "Particle", "name": "p" } })", "ui/p.csb"),
                  nullptr);
        EXPECT_EQ(log.count("layout file broken: ui/p.csb: root \"p\": \"file\" is missing"), 1);
    }
    // The registry is static and would carry the type into later tests. Removing it also sets up
    // the last check, where the same text names an unknown type.
    NodeReaderRegistry::unregisterReader("Particle");
    LogCapture log;
    EXPECT_EQ(LayoutLoader::createNodeFromString(text, "ui/sparkle.csb"), nullptr);
    EXPECT_EQ(log.count("unknown node type \"Particle\""), 1);
}

} // namespace
