#pragma once
// The settings asset of one advert network ("AdsSettings/MAXSettings"): its ad-unit
// ids, app key or game id as text fields, read once when the advert manager starts.
// Only the android ids are read at run time; the iOS ones are kept for the lint.
//
// A missing or damaged file logs one line and reads as empty, so every format of that
// network is off; an empty id switches off only its own format, with one line saying so.
#include <map>
#include <string>
#include <vector>

namespace eng {
struct ResourceLoadContext;
}

namespace TALMIRO {

class AdsSettings {
public:
    // "AdsSettings/" + the asset's name.
    static AdsSettings Load(const std::string& assetName);
    // Parses a file's text; the error names the field. `assetName` picks the fields it may have.
    static AdsSettings FromJson(const std::string& text, const std::string& assetName, std::string& error);
    // The fields of each asset ("AdmobSettings", "MAXSettings", "IronSourceSettings",
    // "VendorAdsSettings"); nullptr for any other name.
    static const std::vector<std::string>* FieldsOf(const std::string& assetName);
    // The asset lint of the folder.
    static void Lint(eng::ResourceLoadContext& context);

    // "" when the asset has no such field.
    std::string Get(const std::string& field) const;
    // The id of a format; an empty one logs that `network`'s `format` adverts are off.
    std::string Id(const std::string& field, const char* network, const char* format) const;

private:
    std::string asset_;
    std::map<std::string, std::string> fields_;
};

}  // namespace TALMIRO
