#pragma once

#include "engine/core/Ref.h"
#include "tool/RuntimeFactory.h"

class Tool;

/// The look of one phase of a tool: how its three pictures show, hide and move. The tool manager makes a
/// fresh effect by name for every phase it runs and calls `execute` once; all state lives in the tool.
/// Actions an effect starts run on the tool and its pictures and call back into the tool only, so the
/// effect may go as soon as `execute` returns.
class Effect : public engine::Ref {
    TOOL_RUNTIME_CLASS(Effect);

    ~Effect() override;
    /// True in every effect.
    virtual bool init();
    /// Runs the phase on `tool`; `repick` is true when the touch drives the active tool without having
    /// touched it. The base only logs "Effect execute!".
    virtual void execute(Tool* tool, bool repick);
};

/// Declares an effect class that only overrides `execute`.
#define TOOL_EFFECT_CLASS(Name)                          \
    class Name : public Effect {                         \
        TOOL_RUNTIME_CLASS(Name);                        \
        void execute(Tool* tool, bool repick) override;  \
    }
