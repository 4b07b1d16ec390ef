// Prefabs and levels are the same kind of file: a node tree in JSON. They live in
// Prefabs/ and Levels/; other folders can be claimed with Resources::ClaimFolder.
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabReader.h"
#include "engine/resources/Resources.h"

namespace eng {

void RegisterPrefabKind() {
    Resources::Register<Prefab>("prefab", {".json"}, {"Prefabs", "Levels"}, [](ResourceLoadContext& c) {
        return PrefabReader::ReadFile(c.file, c.resourcePath, c.fileLabel, c.errors);
    });
}

}  // namespace eng
