/*
 * Follows a picture built at run time through an Image: it displaces the sprite name, is read
 * through field paths as its size, is shared by copies and can be cleared from content. A RawImage
 * is then read the same way.
 */
#include "engine/core/FieldPath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::UiFixture;

class ImagePicture : public UiFixture {};

TEST_F(ImagePicture, APictureMadeAtRunTimeTakesThePlaceOfTheNamedSprite) {
    GameObject* canvas = MakeCanvas();
    GameObject* avatar = Element(canvas, "Avatar", {}, {64, 64});
    auto* image = avatar->AddComponent<Image>();
    EXPECT_FALSE(image->hasSprite());
    image->SetSprite("IconAvatarNull");
    EXPECT_TRUE(image->hasSprite());

    auto texture = std::make_shared<Texture>(200, 150);
    image->SetSprite(Sprite::Create(texture, {0, 0, 128, 128}, {0, 0}));
    // Setting a picture empties the name, so clearing the picture later leaves no sprite at all.
    EXPECT_EQ(image->sprite, "");
    // The size reported is that of the cut-out, 128 x 128, not of the 200 x 150 texture.
    EXPECT_EQ(GetFieldPath(world, "/Canvas/Avatar#Image.picture"), (Json{{"width", 128}, {"height", 128}}));

    // A copy of the row shares the picture; content may only clear it.
    GameObject* copy = world.Instantiate(*avatar, canvas);
    EXPECT_EQ(copy->GetComponent<Image>()->picture, image->picture);
    // A string is refused with an error, while null is accepted.
    EXPECT_THROW(SetFieldPath(world, "/Canvas/Avatar#Image.picture", "Flag"), ContentError);
    SetFieldPath(world, "/Canvas/Avatar#Image.picture", nullptr);
    EXPECT_FALSE(image->hasSprite());

    auto* live = Element(canvas, "LiveView", {}, {60, 80})->AddComponent<RawImage>();
    // A RawImage holds the texture itself, so its full size is reported.
    live->picture = std::make_shared<Texture>(60, 80);
    EXPECT_EQ(GetFieldPath(world, "/Canvas/LiveView#RawImage.picture"),
              (Json{{"width", 60}, {"height", 80}}));
}

}  // namespace
}  // namespace vantrek
