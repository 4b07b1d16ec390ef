#pragma once
// A pooled object that wants to know when it goes back to the pool.
namespace VamboMusicBeat {

class IDespawnedPoolObject {
public:
    virtual ~IDespawnedPoolObject() = default;
    virtual void ReturnedToPool() = 0;
};

}  // namespace VamboMusicBeat
