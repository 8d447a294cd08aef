/*
 * Downloads each picture the local backend's tables name, one after another through the Http
 * service, and checks that the body decodes as a texture; a failure gives the picture's name and
 * the download's error.
 */
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "game/game_test.h"
#include "online/local/local_backend.h"

namespace fw {
namespace {

using HostedPictures = GameTest;

TEST_F(HostedPictures, EveryAddressThatTheBackendHandsOutIsAPicture) {
    const online::ServerTables& tables = Service<online::LocalBackend>().Tables();
    for (const std::string& name : tables.hostedPictures) {
        const auto download = Service<Http>().Get(tables.PictureUrl(name));
        ASSERT_TRUE(RunUntil([&] { return download->isDone; }));
        EXPECT_TRUE(Texture::Decode(download->response.body)) << name << ": " << download->response.error;
    }
}

}  // namespace
}  // namespace fw
