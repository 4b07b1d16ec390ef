#pragma once
// One entry of the level select list: a row of level cells or the footer.
class Data {
public:
    virtual ~Data() = default;
};
