/*
 * Collects the sprite names used in content JSON and reports those without an SVG source.
 * ContentPictures::Of parses the scene and template files and passes each to Read, which walks the
 * whole tree and fills two sets, names used and camera render targets; Missing then compares them
 * with the images folder. The first test proves the collecting on a small temporary content
 * folder, and the second applies it to the game's real content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Json.h"
#include "tests/support/TempContent.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

// Content names its pictures by sprite name, and the renderer finds each one as content/images/<name>.svg
// drawn at build time; a name without a source draws as a flat square and nothing else says so. These
// read every scene and template for the names that pick a picture and look for their sources.

// The fields that hold one sprite name, and those that hold a list of them.
const std::set<std::string> kSpriteFields = {"sprite",        "spriteFrontButton", "spriteOriginButton",
                                             "iconSale",      "iconHeadStart",     "iconScoreBooster",
                                             "iconAvatarNull"};
// A picture field that is in neither set is not checked, so a new one has to be added here or to
// the set above.
const std::set<std::string> kSpriteListFields = {"listIconItem", "listIconBonus", "listIconLang"};

// Gathers from many files into the same two sets, so a name used repeatedly is kept and reported
// once.
struct ContentPictures {
    std::set<std::string> named;    // sprite names content uses
    std::set<std::string> targets;  // pictures that second cameras draw while the game runs

    // Goes by key alone, at any depth and whatever the component type, so a sprite set by a
    // template override counts like one in a scene. Numbers, strings and other plain values end
    // the recursion.
    void Read(const Json& value) {
        if (value.is_array()) {
            for (const Json& item : value)
                Read(item);
            return;
        }
        if (!value.is_object()) return;
        for (const auto& [key, field] : value.items()) {
            if (kSpriteFields.contains(key) && field.is_string()) Name(field.get<std::string>());
            if (kSpriteListFields.contains(key) && field.is_array())
                for (const Json& name : field)
                    if (name.is_string()) Name(name.get<std::string>());
            // Missions are objects, so the picture is one level deeper, under "icon"; their other
            // fields are not taken as picture names.
            if (key == "listMissions" && field.is_array())
                for (const Json& mission : field)
                    if (mission.is_object() && mission.contains("icon"))
                        Name(mission["icon"].get<std::string>());
            if (key == "targetTexture" && field.is_string()) targets.insert(field.get<std::string>());
            // Descends into fields already matched as well, since components and children are
            // nested inside other fields.
            Read(field);
        }
    }

    // An empty name means that no picture is chosen; kept, it would be looked up as ".svg" and
    // reported missing.
    void Name(const std::string& sprite) {
        if (!sprite.empty()) named.insert(sprite);
    }

    static ContentPictures Of(const fs::path& content) {
        ContentPictures pictures;
        for (const char* folder : {"scenes", "templates"}) {
            for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
                if (entry.path().extension() != ".json") continue;
                // With exceptions switched on, a malformed file throws and fails the test instead
                // of passing as one without pictures. Comments have to be allowed because content
                // contains them.
                pictures.Read(
                    Json::parse(test::ReadBytes(entry.path()), nullptr, true, /*ignore_comments=*/true));
            }
        }
        return pictures;
    }

    // Names without an image source, render targets aside.
    std::set<std::string> Missing(const fs::path& content) const {
        // Runs after the reading is complete, because the camera that draws a target may stand in
        // a later file than the image showing it.
        std::set<std::string> missing;
        for (const std::string& name : named)
            if (!targets.contains(name) && !fs::exists(content / "images" / (name + ".svg")))
                missing.insert(name);
        return missing;
    }
};

TEST(ContentPictures, FindsEveryWayContentNamesAPictureAndReportsTheOnesWithoutSource) {
    const test::TempContent content({{"images/IconCoin.svg", "<svg/>"}, {"images/BadgeNew.svg", "<svg/>"}});
    // "IconCion" is misspelt on purpose and must be reported. "Stage" is both a sprite and a
    // camera's target, so it is named but needs no file.
    content.Write("scenes/Menu.json", R"({
      // a comment, as content has them
      "objects": [{"name": "Coin", "components": [{"type": "Image", "sprite": "IconCoin"}],
                   "children": [{"name": "Typo", "components": [{"type": "Image", "sprite": "IconCion"}]}]},
                  {"name": "Eye", "components": [{"type": "Camera", "targetTexture": "Stage"}]},
                  {"name": "View", "components": [{"type": "Image", "sprite": "Stage"}]}]})");
    // Lies in a subfolder and sets its sprites through overrides, which tests both the recursive
    // directory walk and the recursive read.
    content.Write("templates/deep/Board.json", R"({
      "template": "Base", "set": {"#SkisController": {"iconSale": "BadgeNew"}, "Look#Image": {"sprite": ""}}})");
    content.Write("templates/Resources.json", R"({"components": [{"type": "ListResourcesGame",
      "listIconLang": ["LanguageEN"], "listMissions": [{"icon": "IconMissionStar", "model": "@Token"}],
      "iconAvatarNull": "AvatarDefault", "iconFlag": "/Canvas/Flag"}]})");

    const ContentPictures pictures = ContentPictures::Of(content.root());
    EXPECT_EQ(pictures.named, (std::set<std::string>{"AvatarDefault", "BadgeNew", "IconCion", "IconCoin",
                                                     "IconMissionStar", "LanguageEN", "Stage"}))
        << "references to images (iconFlag) and empty names name no picture";
    // Of the seven names, two have files and one is a render target, which leaves four.
    EXPECT_EQ(pictures.Missing(content.root()),
              (std::set<std::string>{"AvatarDefault", "IconCion", "IconMissionStar", "LanguageEN"}))
        << "a camera's render target needs no source";
}

TEST(ContentPictures, EveryPictureTheGameNamesHasAnImageSource) {
    const fs::path content = VANTREK_CONTENT_DIR;
    const ContentPictures pictures = ContentPictures::Of(content);
    // Guards against an empty result: if the reading found nothing, nothing would be missing and
    // the check below would pass without having tested anything.
    for (const char* used :
         {"IconMissionStar", "IconCoin", "GlyphPause", "LanguageJP", "AvatarDefault", "hero007"})
        EXPECT_TRUE(pictures.named.contains(used)) << used << " is named somewhere in the content";
    // Comparing with an empty set makes a failure print the missing names.
    EXPECT_EQ(pictures.Missing(content), std::set<std::string>{});
}

}  // namespace
}  // namespace vantrek
