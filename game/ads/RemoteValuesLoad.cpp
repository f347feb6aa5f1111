/*
 * Turns the tree of ad records into JSON text and back, and fills it with the built-in values. A
 * single template, walk(), goes through the tree and calls object() and field() on a walker:
 * Reader copies values out of a parsed document into the records, Writer copies the records into a
 * new document. overwriteFromJson() parses, walks a copy and replaces the records only when the
 * walk ended without an error. builtIn() sets the starting records in code, and builtInDocument()
 * keeps their JSON form for the rest of the run.
 */
#include "game/ads/RemoteValuesLoad.hpp"

#include <vector>

#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {

// One description of the tree serves the reader and the writer: walk() names every member in
// document order and hands its field to the walker.
template <class W>
void walkRecord(W& w, AppOpenPlacementRecord& r) {
    w.field("AdStatus", r.AdStatus);
    w.field("AdType", r.AdType);
}
// Each placement class derives from one of these record shapes, so the generated calls in walk()
// bind to the overload of its base and a new placement needs no code here.
template <class W>
void walkRecord(W& w, BannerPlacementRecord& r) {
    w.field("AdStatus", r.AdStatus);
    w.field("AdType", r.AdType);
    w.field("AdSize", r.AdSize);
    w.field("BannerPosition", r.BannerPosition);
}
template <class W>
void walkRecord(W& w, SquareBannerPlacementRecord& r) {
    w.field("AdStatus", r.AdStatus);
    w.field("AdType", r.AdType);
    w.field("SqaureBannerPosition", r.SqaureBannerPosition);
}
template <class W>
void walkRecord(W& w, InterstitialPlacementRecord& r) {
    w.field("AdStatus", r.AdStatus);
    w.field("AdType", r.AdType);
}
template <class W>
void walkRecord(W& w, RewardedPlacementRecord& r) {
    w.field("AdStatus", r.AdStatus);
    w.field("AdType", r.AdType);
}

// The keys serve both directions, so renaming one changes what is written and also makes the
// reader pass over documents that still use the old name. With a Reader, an inner lambda runs only
// if its object is present.
template <class W>
void walk(W& w, RemoteValuesLoad& r) {
    w.object("AdIds", [&] {
        AdmobIds& a = r.AdIds.AdmobIds;
        w.object("AdmobIds", [&] {
            w.field("AdmobBannerId1", a.AdmobBannerId1);
            w.field("AdmobBannerId2", a.AdmobBannerId2);
            w.field("AdmobBannerId3", a.AdmobBannerId3);
            w.field("AdmobSquareBannerId1", a.AdmobSquareBannerId1);
            w.field("AdmobSquareBannerId2", a.AdmobSquareBannerId2);
            w.field("AdmobSquareBannerId3", a.AdmobSquareBannerId3);
            w.field("AdmobIntersitialId1", a.AdmobIntersitialId1);
            w.field("AdmobIntersitialId2", a.AdmobIntersitialId2);
            w.field("AdmobIntersitialId3", a.AdmobIntersitialId3);
            w.field("AdmobRewardedId1", a.AdmobRewardedId1);
            w.field("AdmobRewardedId2", a.AdmobRewardedId2);
            w.field("AdmobRewardedId3", a.AdmobRewardedId3);
            w.field("AdmobAppOpenId", a.AdmobAppOpenId);
        });
        MaxIds& m = r.AdIds.MaxIds;
        w.object("MaxIds", [&] {
            w.field("MaxBannerId", m.MaxBannerId);
            w.field("MaxIntersitialId", m.MaxIntersitialId);
            w.field("MaxRewardedId", m.MaxRewardedId);
            w.field("MaxMRecId", m.MaxMRecId);
        });
    });
    w.object("AppOpen", [&] {
#define X(stem, cls) w.object(#stem "_AppOpen", [&] { walkRecord(w, r.AppOpen.stem##_AppOpen); });
        PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
    });
    w.object("Banner", [&] {
#define X(stem, cls) w.object(#stem "_Banner", [&] { walkRecord(w, r.Banner.stem##_Banner); });
        PARKLINE_BANNER_PLACEMENTS(X)
#undef X
    });
    w.object("SquareBanner", [&] {
#define X(stem, cls) \
    w.object(#stem "_SquareBanner", [&] { walkRecord(w, r.SquareBanner.stem##_SquareBanner); });
        PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
    });
    w.object("Interstitial", [&] {
// The key comes from the stem, not from op: GameOverScreen is stored as
// "GameOverScreen_Interstitial", although its operation is named after GameOverStart.
#define X(stem, cls, op) \
    w.object(#stem "_Interstitial", [&] { walkRecord(w, r.Interstitial.stem##_Interstitial); });
        PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
    });
    w.object("Rewarded", [&] {
#define X(stem, cls) \
    w.object(#stem "_Rewarded", [&] { walkRecord(w, r.Rewarded.stem##_Rewarded); });
        PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
    });
    w.object("AutoAd_Interstitial", [&] {
        w.field("AdStatus", r.AutoAd_Interstitial.AdStatus);
        w.field("AdType", r.AutoAd_Interstitial.AdType);
        w.field("AdShowTime", r.AutoAd_Interstitial.AdShowTime);
    });
    w.object("Other_Varibles", [&] {
        w.field("Check_Device_Internet", r.Other_Varibles.Check_Device_Internet);
        w.field("Random_AdsTimer", r.Other_Varibles.Random_AdsTimer);
    });
}

// Reads what the document has; leaves the rest. Stops at the first value of the wrong type.
class Reader {
  public:
    // Keeps only the address of the root, so the parsed document must outlive the reader and stay
    // unchanged during the walk.
    explicit Reader(const nlohmann::json& root) { stack_.push_back(&root); }

    template <class F>
    void object(const char* key, F&& inner) {
        const nlohmann::json* member = find(key);
        // A missing object skips its whole subtree, which leaves those records as they were. A
        // null is present but is no object, so it fails below.
        if (!member || !error.empty()) return;
        if (!member->is_object()) return fail(key, "an object");
        path_.push_back(key);
        stack_.push_back(member);
        inner();
        stack_.pop_back();
        path_.pop_back();
    }
    // The overloads take exact field types by reference, so a record field of another type, such
    // as int, needs its own overload. No value is converted: 1 or "true" is refused for a bool.
    void field(const char* key, bool& v) {
        if (const nlohmann::json* j = find(key)) {
            if (!j->is_boolean()) return fail(key, "true or false");
            v = j->get<bool>();
        }
    }
    void field(const char* key, float& v) {
        if (const nlohmann::json* j = find(key)) {
            // Whole numbers pass as well, so 60 is read as 60.0f, while the text "60" is refused.
            if (!j->is_number()) return fail(key, "a number");
            v = j->get<float>();
        }
    }
    void field(const char* key, std::string& v) {
        if (const nlohmann::json* j = find(key)) {
            if (!j->is_string()) return fail(key, "a text");
            v = j->get<std::string>();
        }
    }

    std::string error;

  private:
    const nlohmann::json* find(const char* key) const {
        // After the first error every lookup comes back empty, so the rest of the walk runs
        // through without changing another field.
        if (!error.empty()) return nullptr;
        auto it = stack_.back()->find(key);
        return it == stack_.back()->end() ? nullptr : &*it;
    }
    void fail(const char* key, const char* wanted) {
        if (!error.empty()) return;
        std::string where;
        // Joins the open objects with dots: a text given for AdShowTime yields
        // "AutoAd_Interstitial.AdShowTime" must be a number.
        for (const std::string& p : path_) where += p + ".";
        error = "\"" + where + key + "\" must be " + wanted;
    }

    // Holds one entry more than path_, because the root has no key. The root is never popped, so
    // back() is valid throughout the walk.
    std::vector<const nlohmann::json*> stack_;
    std::vector<std::string> path_;
};

class Writer {
  public:
    template <class F>
    void object(const char* key, F&& inner) {
        nlohmann::ordered_json* parent = stack_.back();
        (*parent)[key] = nlohmann::ordered_json::object();
        // This pointer stays good because the parent gains no further member until inner() has
        // returned and the entry is popped. Adding a sibling earlier could move the parent's
        // storage.
        stack_.push_back(&(*parent)[key]);
        inner();
        stack_.pop_back();
    }
    template <class T>
    void field(const char* key, T& v) {
        (*stack_.back())[key] = v;
    }

    // The ordered variant keeps members in the order walk() names them; plain json would sort them
    // by key.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();

  private:
    // Points into this same object, so a copied Writer would still write to the first one's root.
    std::vector<nlohmann::ordered_json*> stack_{&root};
};

}  // namespace

bool RemoteValuesLoad::overwriteFromJson(const std::string& text, std::string* error) {
    nlohmann::json doc;
    // Doubles as the success flag: empty means no failure so far. The prefix added below keeps it
    // non-empty even if the parser gives no reason.
    std::string why;
    if (!json_reader::parse(text, &doc, &why))
        why = "the text is refused: " + why;
    else if (!doc.is_object())
        why = "the document is not a JSON object";
    if (why.empty()) {
        // Read into a copy so that a bad value halfway through leaves nothing half applied.
        RemoteValuesLoad copy = *this;
        Reader reader(doc);
        walk(reader, copy);
        if (reader.error.empty()) {
            *this = std::move(copy);
            if (error) error->clear();
            return true;
        }
        why = reader.error;
    }
    if (error) *error = why;
    return false;
}

std::string RemoteValuesLoad::toJson() const {
    Writer writer;
    // walk() takes a mutable tree because the Reader shares it, hence the cast.
    walk(writer, const_cast<RemoteValuesLoad&>(*this));  // the writer only reads
    return writer.root.dump(2);
}

RemoteValuesLoad RemoteValuesLoad::builtIn() {
    RemoteValuesLoad r;
    // Placeholders, not valid identifiers: the real ones come with a release's server document.
    AdmobIds& a = r.AdIds.AdmobIds;
    // The order decides which number each field gets: index 0, AdmobBannerId1, becomes "0001" and
    // index 12, AdmobAppOpenId, becomes "00013". The loop bound must match the length of this
    // list.
    std::string* admob[] = {
        &a.AdmobBannerId1,       &a.AdmobBannerId2,       &a.AdmobBannerId3,
        &a.AdmobSquareBannerId1, &a.AdmobSquareBannerId2, &a.AdmobSquareBannerId3,
        &a.AdmobIntersitialId1,  &a.AdmobIntersitialId2,  &a.AdmobIntersitialId3,
        &a.AdmobRewardedId1,     &a.AdmobRewardedId2,     &a.AdmobRewardedId3,
        &a.AdmobAppOpenId};
    for (int i = 0; i < 13; ++i) *admob[i] = "000" + std::to_string(i + 1);  // "0001" ... "00013"
    // Filled by position in the order MaxIds declares its members: banner, interstitial, rewarded,
    // MRec.
    r.AdIds.MaxIds = {"00017", "00018", "00019", "00020"};

#define X(stem, cls) \
    r.AppOpen.stem##_AppOpen.AdStatus = true, r.AppOpen.stem##_AppOpen.AdType = "Admob";
    PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                       \
    {                                                      \
        BannerPlacementRecord& b = r.Banner.stem##_Banner; \
        b.AdStatus = true;                                 \
        b.AdType = "MAX";                                  \
        b.AdSize = "Banner";                               \
        b.BannerPosition = "TopLeft";                      \
    }
    PARKLINE_BANNER_PLACEMENTS(X)
#undef X
    auto square = [](SquareBannerPlacementRecord& s, const char* type) {
        s.AdStatus = true;
        s.AdType = type;
        s.SqaureBannerPosition = "TopLeft";
    };
    // Written out one by one because the networks differ: ExitPanel uses Admob, the other two MAX.
    // A placement added to the square list also needs a call here, or it stays off with empty
    // texts.
    square(r.SquareBanner.ExitPanel_SquareBanner, "Admob");
    square(r.SquareBanner.LoadingScreen_SquareBanner, "MAX");
    square(r.SquareBanner.Gameplay_SquareBanner, "MAX");
#define X(stem, cls, op)                                \
    r.Interstitial.stem##_Interstitial.AdStatus = true, \
    r.Interstitial.stem##_Interstitial.AdType = "MAX";
    PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
#define X(stem, cls) \
    r.Rewarded.stem##_Rewarded.AdStatus = true, r.Rewarded.stem##_Rewarded.AdType = "MAX";
    PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
    r.AutoAd_Interstitial = {true, "Admob", 60.0f};
    // By position: Check_Device_Internet, then Random_AdsTimer, whose 35 equals the initial
    // timeToComplete in RemoteValues.
    r.Other_Varibles = {true, 35.0f};
    return r;
}

const std::string& RemoteValuesLoad::builtInDocument() {
    // Built on the first call only, so the returned reference stays valid for later callers.
    // Coming from toJson(), the text has exactly the keys the reader looks for.
    static const std::string text = builtIn().toJson();
    return text;
}
