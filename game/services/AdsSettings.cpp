/*
 * Reads one advert network's ids from a JSON file and hands them out by field name. FieldsOf lists
 * the names each asset may hold, and FromJson checks a text against that list. Load uses it at run
 * time and turns any error into empty settings plus a log line, while Lint runs the same check on
 * a resource and reports the error. Get and Id then look up single fields, with an empty string
 * standing for absent.
 */
#include "game/services/AdsSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceKind.h"

namespace TALMIRO {

// Names are matched exactly, including case. The table is static, so the returned pointer stays
// valid; an unknown asset gives nullptr.
const std::vector<std::string>* AdsSettings::FieldsOf(const std::string& assetName) {
    static const std::map<std::string, std::vector<std::string>> fields{
        {"AdmobSettings",
         {"androidAppOpenAdUnitID", "androidBannerAdUnitID", "androidInterstitialAdUnitID", "androidRewardedAdUnitID",
          "iOSAppOpenAdUnitID", "iOSBannerAdUnitID", "iOSInterstitialAdUnitID", "iOSRewardedAdUnitID",
          "testDeviceId"}},
        {"MAXSettings",
         {"version", "androidBannerAdUnitID", "androidInterstitialAdUnitID", "androidRewardedAdUnitID",
          "androidMrecAdUnitID", "iOSBannerAdUnitID", "iOSInterstitialAdUnitID", "iOSRewardedAdUnitID",
          "iOSMrecAdUnitID"}},
        {"IronSourceSettings", {"androidAppKey", "iOSAppKey"}},
        {"VendorAdsSettings",
         {"androidGameID", "androidInterstitialAdUnitID", "androidRewardedAdUnitID", "iOSGameID",
          "iOSInterstitialAdUnitID", "iOSRewardedAdUnitID"}},
    };
    auto it = fields.find(assetName);
    return it == fields.end() ? nullptr : &it->second;
}

// Stops at the first problem and reports it through error. The returned settings may then hold the
// fields read so far, so callers must check error before using them.
AdsSettings AdsSettings::FromJson(const std::string& text, const std::string& assetName, std::string& error) {
    AdsSettings s;
    s.asset_ = assetName;
    const std::vector<std::string>* known = FieldsOf(assetName);
    // The comma expression sets error first and then returns s; the early returns below work the
    // same way.
    if (!known) return error = "no advert network has a settings asset named " + assetName, s;
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return error = "expected a JSON object of text fields", s;
    for (auto& [key, value] : doc.items()) {
        // Lets a settings file carry a note, whatever its type, without failing as an unknown
        // field.
        if (key == "comment") continue;
        if (std::find(known->begin(), known->end(), key) == known->end())
            return error = "unknown field \"" + key + "\"", s;
        if (!value.is_string()) return error = "\"" + key + "\" must be text", s;
        s.fields_[key] = value.get<std::string>();
    }
    return s;
}

// Never fails outright: a missing or faulty file gives settings that have only their asset name,
// which Id needs for its message.
AdsSettings AdsSettings::Load(const std::string& assetName) {
    const std::string path = "AdsSettings/" + assetName;
    auto file = eng::AssetRoot::Resolve(path, ".json");
    if (!file) {
        eng::Log::Error("ads") << path << ".json is missing; that network's adverts are off";
        AdsSettings none;
        none.asset_ = assetName;
        return none;
    }
    std::string error;
    AdsSettings s;
    if (auto text = eng::JsonFile::ReadText(*file, error)) s = FromJson(*text, assetName, error);
    if (!error.empty()) {
        eng::Log::Error("ads") << file->string() << ": " << error << "; that network's adverts are off";
        // Throws away fields read before the error, so a faulty file counts as empty and not as
        // half filled.
        s = AdsSettings();
        s.asset_ = assetName;
    }
    return s;
}

void AdsSettings::Lint(eng::ResourceLoadContext& c) {
    // Takes the part after the last slash. Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    std::string name = c.resourcePath.substr(c.resourcePath.find_last_of('/') + 1);
    std::string error;
    auto text = eng::JsonFile::ReadText(c.file, error);
    if (text) FromJson(*text, name, error);
    if (!error.empty()) c.Error("", "", error);
}

// A missing field and one set to empty text look the same to the caller.
std::string AdsSettings::Get(const std::string& field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? "" : it->second;
}

// Like Get, but logs which format is off when the id is empty; the empty string is still returned
// for the caller to handle.
std::string AdsSettings::Id(const std::string& field, const char* network, const char* format) const {
    std::string id = Get(field);
    if (id.empty())
        eng::Log::Info("ads") << network << ": no " << field << " in AdsSettings/" << asset_ << "; its " << format
                              << " adverts are off";
    return id;
}

}  // namespace TALMIRO
