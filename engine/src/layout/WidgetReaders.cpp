// Readers of the widget kit's types, and the fields every widget has.
#include <initializer_list>
#include <utility>

#include "LayoutReading.h"
#include "engine/layout/NodeReadContext.h"
#include "engine/layout/NodeReaderRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RelativeLayoutParameter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace detail {
namespace {

// A field whose value is one of a few names.
template <typename Enum>
Enum named(NodeReadContext& context, const std::string& key, Enum fallback,
           std::initializer_list<std::pair<const char*, Enum>> names) {
    // Matches exactly, so "Left" is not "left". An absent key gives `fallback` with no fault; an
    // unknown name gives it with one.
    if (!context.has(key)) return fallback;
    const std::string value = context.getString(key);
    for (const auto& entry : names) {
        if (value == entry.first) return entry.second;
    }
    // If the value was not a string, getString() has already said so. Otherwise the fault lists
    // the accepted names in table order, such as "left, center, right".
    if (!context.failed()) {
        std::string known;
        for (const auto& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.first;
        context.fail("\"" + key + "\" must be one of " + known);
    }
    return fallback;
}

// ---- layout parameters ----

ui::Margin readMargin(NodeReadContext& context) {
    const nlohmann::json* v = context.get("margin");
    if (!v) return ui::Margin();
    // The length is tested before any element is indexed. Order matters: [1, 2, 3, 4] is left 1,
    // top 2, right 3, bottom 4.
    bool ok = v->is_array() && v->size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) ok = (*v)[i].is_number();
    if (!ok) {
        context.fail("\"margin\" must be [left, top, right, bottom]");
        return ui::Margin();
    }
    return ui::Margin((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>());
}

// Picks the parameter class from "type" and reads just the fields that class has. The caller then
// finds the rest unread and reports them: "gravity" in a "relative" parameter is an unknown field.
// Null is returned only along with a fault.
ui::LayoutParameter* readLayoutParameter(NodeReadContext& context) {
    using Gravity = ui::LinearLayoutParameter::LinearGravity;
    using Align = ui::RelativeLayoutParameter::RelativeAlign;
    const std::string type = context.getString("type");
    if (type == "linear") {
        ui::LinearLayoutParameter* parameter = ui::LinearLayoutParameter::create();
        parameter->setMargin(readMargin(context));
        parameter->setGravity(named(context, "gravity", Gravity::NONE,
                                    {{"none", Gravity::NONE},
                                     {"left", Gravity::LEFT},
                                     {"top", Gravity::TOP},
                                     {"right", Gravity::RIGHT},
                                     {"bottom", Gravity::BOTTOM},
                                     {"centerVertical", Gravity::CENTER_VERTICAL},
                                     {"centerHorizontal", Gravity::CENTER_HORIZONTAL}}));
        return parameter;
    }
    if (type == "relative") {
        ui::RelativeLayoutParameter* parameter = ui::RelativeLayoutParameter::create();
        parameter->setMargin(readMargin(context));
        parameter->setAlign(named(context, "align", Align::NONE,
                                  {{"none", Align::NONE},
                                   {"parentTopLeft", Align::PARENT_TOP_LEFT},
                                   {"parentTopCenterHorizontal", Align::PARENT_TOP_CENTER_HORIZONTAL},
                                   {"parentTopRight", Align::PARENT_TOP_RIGHT},
                                   {"parentLeftCenterVertical", Align::PARENT_LEFT_CENTER_VERTICAL},
                                   {"centerInParent", Align::CENTER_IN_PARENT},
                                   {"parentRightCenterVertical", Align::PARENT_RIGHT_CENTER_VERTICAL},
                                   {"parentLeftBottom", Align::PARENT_LEFT_BOTTOM},
                                   {"parentBottomCenterHorizontal", Align::PARENT_BOTTOM_CENTER_HORIZONTAL},
                                   {"parentRightBottom", Align::PARENT_RIGHT_BOTTOM},
                                   {"locationAboveLeftAlign", Align::LOCATION_ABOVE_LEFTALIGN},
                                   {"locationAboveCenter", Align::LOCATION_ABOVE_CENTER},
                                   {"locationAboveRightAlign", Align::LOCATION_ABOVE_RIGHTALIGN},
                                   {"locationLeftOfTopAlign", Align::LOCATION_LEFT_OF_TOPALIGN},
                                   {"locationLeftOfCenter", Align::LOCATION_LEFT_OF_CENTER},
                                   {"locationLeftOfBottomAlign", Align::LOCATION_LEFT_OF_BOTTOMALIGN},
                                   {"locationRightOfTopAlign", Align::LOCATION_RIGHT_OF_TOPALIGN},
                                   {"locationRightOfCenter", Align::LOCATION_RIGHT_OF_CENTER},
                                   {"locationRightOfBottomAlign", Align::LOCATION_RIGHT_OF_BOTTOMALIGN},
                                   {"locationBelowLeftAlign", Align::LOCATION_BELOW_LEFTALIGN},
                                   {"locationBelowCenter", Align::LOCATION_BELOW_CENTER},
                                   {"locationBelowRightAlign", Align::LOCATION_BELOW_RIGHTALIGN}}));
        parameter->setRelativeName(context.getString("name"));
        parameter->setRelativeToWidgetName(context.getString("relativeTo"));
        return parameter;
    }
    // An empty type counts as "margin", which makes a parameter of the base class with margins
    // alone.
    if (type == "margin" || type.empty()) {
        ui::LayoutParameter* parameter = ui::LayoutParameter::create();
        parameter->setMargin(readMargin(context));
        return parameter;
    }
    // The names are written out in this text, so a new type has to be added to it as well.
    context.fail("\"type\" must be one of margin, linear, relative");
    return nullptr;
}

// ---- panels ----

// Background, clipping and arrangement: what every panel type reads.
void readPanelFields(NodeReadContext& context, ui::Layout* panel) {
    using Type = ui::Layout::Type;
    // Here and in several fields below the panel's current value is the fallback, so an absent
    // field leaves the panel as its class made it.
    panel->setLayoutType(named(context, "layoutType", panel->getLayoutType(),
                               {{"absolute", Type::ABSOLUTE},
                                {"vertical", Type::VERTICAL},
                                {"horizontal", Type::HORIZONTAL},
                                {"relative", Type::RELATIVE}}));
    // Both fill the same colour setting, and the gradient, read second, would win without this
    // fault.
    if (context.has("backgroundColor") && context.has("backgroundGradient")) {
        context.fail("\"backgroundColor\" and \"backgroundGradient\" exclude each other");
    }
    // The colour type is changed only when a colour is given; a panel with neither field keeps its
    // own.
    if (context.has("backgroundColor")) {
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(context.getColor("backgroundColor", Color3B::WHITE));
    }
    if (const nlohmann::json* gradient = context.get("backgroundGradient")) {
        // The gradient gets a context of its own so that its fields are tracked apart from the
        // panel's. Its path is left empty because only its fault text is used.
        NodeReadContext fields(context.getFileName(), *gradient, "");
        if (!gradient->is_object()) fields.fail("must be an object");
        const Color3B start = fields.getColor("start", Color3B::WHITE);
        const Color3B end = fields.getColor("end", Color3B::WHITE);
        const Vec2 along = fields.getVec2("vector", Vec2(0.0f, -1.0f));
        // The outer context knows only that "backgroundGradient" was read, so a stray field inside
        // it has to be found here.
        if (!fields.failed() && !fields.firstUnreadField().empty()) {
            fields.fail("unknown field \"" + fields.firstUnreadField() + "\"");
        }
        // The outer text names the field first, as in "backgroundGradient": unknown field "stop".
        if (fields.failed()) context.fail("\"backgroundGradient\": " + fields.getFault());
        // Set even after a fault, then with fallbacks for what was refused; the fault in `context`
        // is what marks the result as failed.
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::GRADIENT);
        panel->setBackGroundColor(start, end);
        panel->setBackGroundColorVector(along);
    }
    panel->setBackGroundColorOpacity(context.getByte("backgroundOpacity", panel->getBackGroundColorOpacity()));
    const std::string image = context.getString("backgroundImage");
    if (!image.empty()) panel->setBackGroundImage(image);
    panel->setClippingEnabled(context.getBool("clipping", panel->isClippingEnabled()));
}

void readScrollFields(NodeReadContext& context, ui::ScrollView* view) {
    using Direction = ui::ScrollView::Direction;
    // A scroll view is also a panel, so the panel fields are read for it too. "innerSize" is not
    // read here but in readInnerSize(), at a later stage.
    readPanelFields(context, view);
    view->setDirection(named(context, "direction", view->getDirection(),
                             {{"none", Direction::NONE},
                              {"vertical", Direction::VERTICAL},
                              {"horizontal", Direction::HORIZONTAL},
                              {"both", Direction::BOTH}}));
    view->setBounceEnabled(context.getBool("bounce", view->isBounceEnabled()));
    view->setInertiaScrollEnabled(context.getBool("inertia", view->isInertiaScrollEnabled()));
    view->setScrollBarEnabled(context.getBool("scrollBar", view->isScrollBarEnabled()));
}

// The inner size can only be set once the view has its own size, which the loader reads after the reader.
void readInnerSize(NodeReadContext& context, ui::ScrollView* view) {
    // The has() test keeps an absent field from setting the inner size to the fallback Size().
    if (context.has("innerSize")) view->setInnerContainerSize(context.getSize("innerSize", Size()));
}

// Registers a reader for a panel class with no fields beyond those of readPanelFields(). The class
// is a template argument, so the lambda captures nothing.
template <typename T>
void registerPanel(const char* name) {
    NodeReaderRegistry::registerReader(name, [](NodeReadContext& context) -> Node* {
        T* panel = T::create();
        readPanelFields(context, panel);
        return panel;
    });
}

// Glyphs are drawn at the size asked for: a huge one would take its size squared in memory.
constexpr float kMostFontSize = 512.0f;

// Checks the range on top of getNumber(): 512 passes, 0 and 512.5 do not. With a fault already in
// the context the test is skipped, as the first fault is the one kept.
float fontSize(NodeReadContext& context, const char* key, float fallback) {
    const float size = context.getNumber(key, fallback);
    if (context.failed() || (size > 0.0f && size <= kMostFontSize)) return size;
    // The limit is spelt out in the text and has to follow kMostFontSize.
    context.fail(std::string("\"") + key + "\" must be above 0 and at most 512");
    return fallback;
}

Node* readButton(NodeReadContext& context) {
    ui::Button* button = ui::Button::create();
    // Missing pictures leave an empty button; the texture cache reports them.
    button->loadTextures(context.getString("normal"), context.getString("pressed"), context.getString("disabled"));
    button->setPressedActionEnabled(context.getBool("pressedAction", button->isPressedActionEnabled()));
    button->setZoomScale(context.getNumber("zoomScale", button->getZoomScale()));
    // The title fields are guarded by has() so that an absent one leaves the button's title
    // settings untouched instead of passing a fallback to the setter.
    if (context.has("titleFont")) button->setTitleFontName(context.getString("titleFont"));
    // 14 is used only if the value is refused, since has() already holds.
    if (context.has("titleFontSize")) button->setTitleFontSize(fontSize(context, "titleFontSize", 14.0f));
    if (context.has("titleColor")) button->setTitleColor(context.getColor("titleColor", Color3B::WHITE));
    if (context.has("title")) button->setTitleText(context.getString("title"));
    return button;
}

Node* readCheckBox(NodeReadContext& context) {
    ui::CheckBox* box = ui::CheckBox::create();
    // The five pictures go by position, and they are not grouped by state: the cross comes before
    // the disabled background.
    box->loadTextures(context.getString("background"), context.getString("backgroundSelected"),
                      context.getString("cross"), context.getString("backgroundDisabled"),
                      context.getString("crossDisabled"));
    box->setSelected(context.getBool("selected", false));
    return box;
}

Node* readImageView(NodeReadContext& context) {
    ui::ImageView* view = ui::ImageView::create();
    const std::string picture = context.getString("picture");
    if (!picture.empty()) view->loadTexture(picture);
    return view;
}

Node* readText(NodeReadContext& context) {
    ui::Text* text = ui::Text::create();
    if (context.has("font")) text->setFontName(context.getString("font"));
    if (context.has("fontSize")) text->setFontSize(fontSize(context, "fontSize", text->getFontSize()));
    // The file's colour has three components; the fourth, alpha, is fixed at 255 here.
    if (context.has("textColor")) text->setTextColor(Color4B(context.getColor("textColor", Color3B::WHITE), 255));
    text->setTextHorizontalAlignment(named(context, "horizontalAlignment", text->getTextHorizontalAlignment(),
                                           {{"left", TextHAlignment::LEFT},
                                            {"center", TextHAlignment::CENTER},
                                            {"right", TextHAlignment::RIGHT}}));
    text->setTextVerticalAlignment(named(context, "verticalAlignment", text->getTextVerticalAlignment(),
                                         {{"top", TextVAlignment::TOP},
                                          {"center", TextVAlignment::CENTER},
                                          {"bottom", TextVAlignment::BOTTOM}}));
    text->setString(context.getString("text"));
    return text;
}

} // namespace

// Called on the registry's first access, after registerNodeReaders(). A name registered twice
// keeps the later reader, so the names here must differ from those of the node readers.
void registerWidgetReaders() {
    NodeReaderRegistry::registerReader("ImageView", readImageView);
    NodeReaderRegistry::registerReader("Text", readText);
    NodeReaderRegistry::registerReader("Button", readButton);
    NodeReaderRegistry::registerReader("CheckBox", readCheckBox);
    NodeReaderRegistry::registerReader("Widget", [](NodeReadContext&) -> Node* { return ui::Widget::create(); });
    // Two names for one class; a file can use either.
    registerPanel<ui::Layout>("Layout");
    registerPanel<ui::Layout>("Panel");
    NodeReaderRegistry::registerReader("ScrollView", [](NodeReadContext& context) -> Node* {
        ui::ScrollView* view = ui::ScrollView::create();
        readScrollFields(context, view);
        return view;
    });
    NodeReaderRegistry::registerReader("ListView", [](NodeReadContext& context) -> Node* {
        using Gravity = ui::ListView::Gravity;
        ui::ListView* list = ui::ListView::create();
        // A list is a scroll view as well, so it reads the panel and scroll fields before its own.
        readScrollFields(context, list);
        list->setItemsMargin(context.getNumber("itemsMargin", list->getItemsMargin()));
        list->setGravity(named(context, "gravity", list->getGravity(),
                               {{"left", Gravity::LEFT},
                                {"right", Gravity::RIGHT},
                                {"centerHorizontal", Gravity::CENTER_HORIZONTAL},
                                {"top", Gravity::TOP},
                                {"bottom", Gravity::BOTTOM},
                                {"centerVertical", Gravity::CENTER_VERTICAL}}));
        return list;
    });
    NodeReaderRegistry::registerReader("PageView", [](NodeReadContext& context) -> Node* {
        ui::PageView* pages = ui::PageView::create();
        // Reads the panel fields but not the scroll ones: "direction" or "bounce" on a page view
        // stays unread here, and firstUnreadField() can report it.
        readPanelFields(context, pages);
        if (context.has("pageTurnSeconds")) {
            pages->setPageTurnSeconds(context.getNumber("pageTurnSeconds", pages->getPageTurnSeconds()));
        }
        return pages;
    });
}

// The result says whether the node is a widget, not whether reading went well: it is true even if
// a field was refused, and the fault is then in `context`.
bool readWidgetFields(NodeReadContext& context, Node* node) {
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (!widget) return false;
    // A size given in the file is the widget's size, not its picture's.
    if (context.has("size") || context.has("sizePercent")) {
        // The condition only tests for the size fields, so they do not count as read through it.
        widget->ignoreContentAdaptWithSize(false);
        // Must come before readInnerSize(), which relies on the view's own size.
        widget->setContentSize(widget->getCustomSize());
    }
    if (auto* view = dynamic_cast<ui::ScrollView*>(widget)) readInnerSize(context, view);
    // The present state is the fallback for these three, so what the widget was given at creation
    // or by its reader survives an absent field.
    widget->setTouchEnabled(context.getBool("touchEnabled", widget->isTouchEnabled()));
    widget->setEnabled(context.getBool("enabled", widget->isEnabled()));
    widget->setSwallowTouches(context.getBool("swallowTouches", widget->isSwallowTouches()));
    if (const nlohmann::json* parameter = context.get("layoutParameter")) {
        // A separate context, as for a gradient: the parameter's fields must not be mixed with the
        // widget's.
        NodeReadContext fields(context.getFileName(), *parameter, "");
        if (!parameter->is_object()) fields.fail("must be an object");
        // A value that is not an object is stopped before reading: its fields would all look
        // absent and yield fallbacks.
        ui::LayoutParameter* made = fields.failed() ? nullptr : readLayoutParameter(fields);
        if (!fields.failed() && !fields.firstUnreadField().empty()) {
            fields.fail("unknown field \"" + fields.firstUnreadField() + "\"");
        }
        if (fields.failed()) {
            context.fail("\"layoutParameter\": " + fields.getFault());
        } else {
            // `made` is not null here, as readLayoutParameter() returns null only with a fault
            // set. After a fault the widget keeps the parameter it had.
            widget->setLayoutParameter(made);
        }
    }
    return true;
}

// `parent` must not be null. For a scroll view, lists included, the answer depends on "innerSize",
// so the parent's widget fields have to be read before its children are laid out.
Size childSpaceSize(Node* parent) {
    if (auto* view = dynamic_cast<ui::ScrollView*>(parent)) return view->getInnerContainerSize();
    return parent->getContentSize();
}

// Pages and list items must be widgets; a plain node under a page view or list falls through to
// addChild().
void addChildNode(Node* parent, Node* child) {
    auto* widget = dynamic_cast<ui::Widget*>(child);
    if (auto* pages = dynamic_cast<ui::PageView*>(parent); pages && widget) {
        pages->addPage(widget);
    } else if (auto* list = dynamic_cast<ui::ListView*>(parent); list && widget) {
        list->pushBackCustomItem(widget);
    } else {
        // The order is taken from the child at this moment, so it has to be set before the child
        // is added. Pages and list items are handed over without one.
        parent->addChild(child, child->getLocalZOrder());
    }
}

} // namespace detail
} // namespace engine
