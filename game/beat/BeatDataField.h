/*
 * Converts a beat item's record to and from a JSON object, handing most values to the FieldTraits
 * of their own type. Reading fills the record in place while walking the keys found; writing
 * produces the same six keys, so a new field belongs in both halves.
 */
#pragma once
// How a BeatData record reads from a level file: one JSON object with its fields by
// name ({"LevelID": 3, "ID": 5, "clip": "Music/Beat/L3/voice", ...}); unknown names and
// wrong types are load errors like any other field's.
#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "game/beat/BeatData.h"

template <> struct eng::FieldTraits<VamboMusicBeat::BeatData> {
    static const char* Name() { return "BeatData"; }
    static bool Read(VamboMusicBeat::BeatData& v, const json& j, FieldReader& r, const std::string& name,
                     std::string& err) {
        if (!j.is_object()) {
            err = "expected an object of beat item fields";
            return false;
        }
        // The walk follows the keys present: one left out keeps the value v already had, and a
        // failure part way leaves the earlier keys' values written.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            const std::string field = name + "." + k;
            bool ok = true;
            if (k == "LevelID") ok = FieldTraits<int>::Read(v.LevelID, *it, r, field, err);
            else if (k == "ID") ok = FieldTraits<int>::Read(v.ID, *it, r, field, err);
            else if (k == "kind") ok = FieldTraits<std::string>::Read(v.kind, *it, r, field, err);
            else if (k == "skeletonAsset") ok = FieldTraits<SkeletonPath>::Read(v.skeletonAsset, *it, r, field, err);
            else if (k == "clip") ok = FieldTraits<SoundPath>::Read(v.clip, *it, r, field, err);
            else if (k == "UnlockByAds") ok = FieldTraits<bool>::Read(v.UnlockByAds, *it, r, field, err);
            else {
                err = "unknown beat item field '" + k + "'";
                return false;
            }
            if (!ok) {
                // Puts the key before the inner reader's message, so a bad clip is reported as
                // "clip: ...".
                err = k + ": " + err;
                return false;
            }
        }
        return true;
    }
    static void Write(const VamboMusicBeat::BeatData& v, FieldWriter& w, json& out) {
        // The two paths need their own writers, which take w; the numbers, text and flag go into
        // the object directly.
        json skeleton, clip;
        FieldTraits<SkeletonPath>::Write(v.skeletonAsset, w, skeleton);
        FieldTraits<SoundPath>::Write(v.clip, w, clip);
        out = json{{"LevelID", v.LevelID}, {"ID", v.ID},   {"kind", v.kind},
                   {"skeletonAsset", skeleton}, {"clip", clip}, {"UnlockByAds", v.UnlockByAds}};
    }
};
