#pragma once
// A row of level cells in the level select list; rows count from 1.
#include "game/levelselect/Data.h"

class RowData : public Data {
public:
    explicit RowData(int id = 0) : idRow(id) {}
    int idRow = 0;
};
