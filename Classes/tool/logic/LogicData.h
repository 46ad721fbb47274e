#pragma once

#include <string>

class Tool;

/// User data of the logic events: the tool that caused the event and a bone name. Built on the sender's
/// stack for one dispatch; listeners copy what they keep.
struct LogicData {
    Tool* tool = nullptr;
    std::string boneName;
};

/// The custom events through which logics (and the tool manager) report.
namespace LogicEvents {
constexpr const char* kDone = "logic_done";
constexpr const char* kBegin = "logic_begin";
constexpr const char* kMove = "logic_move";
constexpr const char* kClick = "logic_click";
/// User data: the Tool itself, not a LogicData.
constexpr const char* kCancelCurrentTool = "cancel_current_tool";
constexpr const char* kMaskClick = "MaskClickListener";
} // namespace LogicEvents
