/*
 * Checks the pictures a race exchanges: avatars sent as remote calls and live frames written to a
 * stream. The avatar tests send bytes from one side and look at what the other received or kept.
 * The live-view test starts a race, sees frames arrive in both directions, then raises the link's
 * latency until they stop. The last test calls the frame decoder directly, with no room at all.
 */
#include <gtest/gtest.h>

#include "engine/web/ImageCodec.h"
#include "game/multiplayer/LiveViewFrames.h"
#include "game/multiplayer/RacePictures.h"
#include "game/session/Modules.h"
#include "tests/game/multiplayer/RaceFixture.h"

namespace vantrek {
namespace {

using test::RaceFixture;

std::vector<std::uint8_t> Jpeg(int width, int height) {
    return ImageCodec::EncodeJpeg(Texture(width, height), Texture::defaultJpegQuality);
}

using RacePicturesExchange = RaceFixture;

TEST_F(RacePicturesExchange, TheOpponentsPictureIsTakenOnlyWithinItsSize) {
    JoinPeer();
    struct Case {
        const char* what;
        net::Bytes bytes;
        bool taken;
    };
    const Case cases[] = {
        {"too large", Jpeg(200, 128), false},
        {"not a picture", net::Bytes(600, 0x5A), false},
        {"within 128 x 128", Jpeg(96, 128), true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a picture taken earlier cannot pass for this one's result.
        RacePictures::enemyAvatar.reset();
        ASSERT_TRUE(peer.Call(net::CallTarget::others, "SendSyncAvatar", {c.bytes}));
        // A refused picture gives no signal to wait for, hence a fixed time.
        RunFor(std::chrono::milliseconds(80));
        EXPECT_EQ(RacePictures::enemyAvatar != nullptr, c.taken) << c.what;
    }
    ASSERT_NE(RacePictures::enemyAvatar, nullptr);
    EXPECT_EQ(RacePictures::enemyAvatar->texture()->width(), 96);
    EXPECT_EQ(RacePictures::enemyAvatar->pivot().x, 0.5f);
}

TEST_F(RacePicturesExchange, APlayerWithoutAPictureSaysSo) {
    HostWithPeer();
    // The fixture cleared this player's avatar, so the first call has no picture to send.
    race->SyncAvatar();
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendNullAvatar"); }));

    RacePictures::myAvatar = RacePictures::WholeSprite(std::make_shared<Texture>(64, 64));
    race->SyncAvatar();
    ASSERT_TRUE(RunUntil([&] { return peer.Received("SendSyncAvatar"); }));
    const auto& bytes = std::get<net::Bytes>(peer.calls.back().arguments[0]);
    EXPECT_EQ(ImageCodec::Size(bytes), (std::pair{64, 64}));
}

using RaceLiveView = RaceFixture;

// A read takes the frame off the stream, so 1 means that a new one came since the last read.
size_t FramesTo(test::RacePeer& peer, std::uint32_t view) {
    return peer.client->ReadStream(view) ? 1 : 0;
}

TEST_F(RaceLiveView, FramesFlowBothWaysAndStopAboveHalfASecondOfRoundTrip) {
    StartRaceAsHost();
    ASSERT_FALSE(peer.objects.empty());
    // The first object the peer hears of is the host's; the last one is the stream the peer itself
    // writes to further down.
    const std::uint32_t hostView = peer.objects.front().viewId;
    ASSERT_EQ(peer.objects.front().templateName, "PreSyncServer");

    size_t frames = 0;
    ASSERT_TRUE(RunUntil([&] { return (frames += FramesTo(peer, hostView)) >= 3; }));
    // And the other way: what the peer sends shows in this side's live image.
    ASSERT_TRUE(peer.client->WriteStream(
        peer.objects.back().viewId,
        LiveViewFrames::Capture("LiveView", RacePictures::kFrameWidth, RacePictures::kFrameHeight)));
    ASSERT_TRUE(RunUntil([&] { return live->picture != nullptr; }));
    EXPECT_EQ(live->picture->texture()->width(), RacePictures::kFrameWidth);
    EXPECT_EQ(live->picture->texture()->height(), RacePictures::kFrameHeight);

    // The delay has to count there and back: about 600 ms, above the 500 waited for.
    link->SetLatency(std::chrono::milliseconds(300));
    ASSERT_TRUE(RunUntil([&] { return client().RoundTripMs() > 500; }, std::chrono::seconds(4)));
    // What was captured before the round trip grew may still be on its way.
    RunFor(std::chrono::milliseconds(800));
    // Empties the stream, so the count below starts from nothing and sees only frames sent under
    // the long round trip.
    while (peer.client->ReadStream(hostView)) {
    }
    frames = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    // The condition ends this wait itself after 1200 ms, well inside the default timeout of 3
    // seconds.
    RunUntil([&] {
        frames += FramesTo(peer, hostView);
        return std::chrono::steady_clock::now() >= until;
    });
    EXPECT_EQ(frames, 0u);
}

TEST(LiveViewFrames, AFrameLargerThanTheViewIsDroppedAndTheLastOneStays) {
    std::shared_ptr<Texture> shown;
    EXPECT_TRUE(LiveViewFrames::Show(Jpeg(60, 80), 60, 80, shown, nullptr));
    auto kept = shown;
    // One pixel too wide is enough to be refused, and the pointer must still be the same texture,
    // not an equal copy.
    EXPECT_FALSE(LiveViewFrames::Show(Jpeg(61, 80), 60, 80, shown, nullptr));
    EXPECT_EQ(shown, kept);
}

}  // namespace
}  // namespace vantrek
