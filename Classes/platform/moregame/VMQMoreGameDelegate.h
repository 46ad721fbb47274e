#pragma once

/// Told by the cross-promotion manager what its service did; every operation does nothing unless overridden.
class VMQMoreGameDelegate {
public:
    /// The service has downloaded its pictures: read the paths again.
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}

protected:
    ~VMQMoreGameDelegate() = default;
};
