#pragma once

#include "engine/scene/Component.h"

/// One pen colour of the card scene: its index and byte-range channels (0 to 255) as floats.
/// Made with the plain constructor; the component's own initialisation is not run.
class PenColor : public engine::Component {
public:
    PenColor() = default;

    virtual int getIid() const { return iid_; }
    virtual void setIid(int iid) { iid_ = iid; }
    virtual float getR() const { return r_; }
    virtual void setR(float r) { r_ = r; }
    virtual float getG() const { return g_; }
    virtual void setG(float g) { g_ = g; }
    virtual float getB() const { return b_; }
    virtual void setB(float b) { b_ = b; }

private:
    int iid_ = 0;
    float r_ = 0.0f;
    float g_ = 0.0f;
    float b_ = 0.0f;
};
