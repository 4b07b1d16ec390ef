#pragma once
// Anchor kinds: holding two different Finish nodes reaches the level's goal.
#include "engine/core/EnumNames.h"

enum class NodeType { Normal = 0, Finish = 1 };

GLOAM_ENUM_NAMES(NodeType, {"Normal", 0}, {"Finish", 1})
