#include "engine/ui/LayoutParameter.h"

#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/RelativeLayoutParameter.h"

namespace engine::ui {

LayoutParameter* LayoutParameter::create() {
    auto* parameter = new LayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* LayoutParameter::clone() const {
    LayoutParameter* copy = create();
    copy->margin_ = margin_;
    return copy;
}

LinearLayoutParameter* LinearLayoutParameter::create() {
    auto* parameter = new LinearLayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* LinearLayoutParameter::clone() const {
    LinearLayoutParameter* copy = create();
    copy->margin_ = margin_;
    copy->gravity_ = gravity_;
    return copy;
}

RelativeLayoutParameter* RelativeLayoutParameter::create() {
    auto* parameter = new RelativeLayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* RelativeLayoutParameter::clone() const {
    RelativeLayoutParameter* copy = create();
    copy->margin_ = margin_;
    copy->align_ = align_;
    copy->relativeName_ = relativeName_;
    copy->relativeToName_ = relativeToName_;
    return copy;
}

} // namespace engine::ui
