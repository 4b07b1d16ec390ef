#pragma once
// A pooled object that wants to know when the pool hands it out again.
namespace eng {
class Node;
}

namespace VamboMusicBeat {

class IRetrievedPoolObject {
public:
    virtual ~IRetrievedPoolObject() = default;
    virtual void RetrievedFromPool(eng::Node* from) = 0;
};

}  // namespace VamboMusicBeat
