#pragma once
// The last entry of the level select list: the cross-promotion row.
#include "game/levelselect/Data.h"

class FooterData : public Data {};
