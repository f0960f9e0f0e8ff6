#pragma once
// A room frame for the benchmarks that draw or read back a screen: 300
// sprites of 100 x 100 pixels from three pictures with some transparency,
// spread over the 1334 x 750 screen, every other one flipped.

#include <utility>

#include "engine/render/DrawList.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::bench {

inline engine::DrawList RoomFrame() {
    engine::Image pictures[3] = {engine::Image(128, 128, 200, 120, 80), engine::Image(64, 128, 90, 160, 220),
                                 engine::Image(256, 64, 240, 240, 200)};
    for (auto& picture : pictures) {
        for (int y = 0; y < picture.height; y += 3) {
            picture.At(y % picture.width, y)[3] = 0;  // some transparency to blend
        }
    }
    const engine::SpriteRef sprites[3] = {engine::Sprite::FromImage("a", pictures[0]),
                                          engine::Sprite::FromImage("b", pictures[1]),
                                          engine::Sprite::FromImage("c", pictures[2])};
    engine::DrawList list;
    for (int i = 0; i < 300; ++i) {
        engine::DrawCommand command;
        command.kind = engine::DrawKind::Sprite;
        command.sprite = sprites[i % 3];
        command.screenRect = {static_cast<float>((i * 37) % 1234), static_cast<float>((i * 53) % 650), 100, 100};
        command.color = {1, 1, 1, 1};
        command.flipX = i % 2 == 0;
        list.Add(std::move(command));
    }
    return list;
}

}  // namespace vt::bench
