#pragma once

#include "host/coordination/HostCoordinationServices.h"

namespace BexelElem {
class CurtainWall;
}

namespace Coordination {

using ElementRef = Ledra::Ref<Elvo::GeneralElem>;

/// A private 3D model in which bodies are measured. There is one at a time.
class TempModelSession {
public:
    /// A conversion never throws. Without a failure, a null GUID means that there is no body.
    struct Converted {
        VM::Guid guid;
        bool failed = false;
    };

    /// Keeps the conversion bracket open, and closes it only if it was the one to open it.
    class Conversion {
    public:
        /// Throws VM::InternalErrorException when the model could not be set up.
        explicit Conversion(TempModelSession& session);
        Conversion(const Conversion&) = delete;
        Conversion& operator=(const Conversion&) = delete;
        ~Conversion();

    private:
        TempModelSession& session;
        bool opened;
    };

    /// Throws VM::InternalErrorException while another one exists.
    TempModelSession();
    TempModelSession(const TempModelSession&) = delete;
    TempModelSession& operator=(const TempModelSession&) = delete;
    ~TempModelSession();

    /// Null when the host could not set it up.
    const Modra::Model3D* GetModel() const { return model.get(); }
    bool Contains(const ElementRef& element) const;
    bool IsConverting() const { return converting; }

    // These need an open conversion bracket.
    Converted ConvertElement(const ElementRef& element);
    Converted AddIntersectionElement(const VM::Guid& constructionElement, const ElementRef& mepElement);
    void RemoveModelElement(const VM::Guid& guid);
    void RemoveCurtainWall(const BexelElem::CurtainWall& wall);

private:
    bool BeginConversion();
    void EndConversion();

    std::unique_ptr<Modra::Model3D> model;
    bool converting = false;
};

/// An element with the box of its body in the temporary model.
struct BoundedObject {
    /// An element that is converted only to be measured is removed again.
    BoundedObject(const ElementRef& element, TempModelSession& session, bool convertIfMissing);

    ElementRef element;
    /// None for an element without a body.
    std::optional<VM::Box3> box;
};

}  // namespace Coordination
