#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <SDL_image.h>
#include <png.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureFiles : public support::StageFixture {
protected:
    /// 80 by 40 pixels: red, but for a green top right quarter.
    std::string writePng(const std::string& name) {
        Image image({80, 40}, color::Red);
        for (int y = 0; y < 20; ++y) {
            std::fill_n(&image.at(40, y), 40, color::Green);
        }
        EXPECT_TRUE(image.savePng(assets.write(name, "")));
        return FileSystem::current().readText(name);
    }

    void writeSheet(const std::string& name, const std::string& image, const std::string& frames) {
        assets.write(name, "<plist><dict><key>image</key><string>" + image +
                               "</string><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }

    /// Every texel unlike its neighbours, and half of them translucent: a texel taken from elsewhere shows.
    static Image patterned(Extent extent) {
        Image art(extent);
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x) {
                art.at(x, y) =
                    Color{static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 53 % 256),
                          static_cast<std::uint8_t>((x ^ y) * 11 % 256),
                          static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 40)};
            }
        }
        return art;
    }

    /// Art made at the content scale, as a picture file's is, that counts in `decoded` how often it is
    /// decoded.
    static Texture& countingArt(const Image& art, int& decoded) {
        auto* texture = make<Texture>(art.extent(), [&art, &decoded] {
            ++decoded;
            return std::optional(art);
        });
        texture->shrinkForScreen();
        return *texture;
    }

    /// Draws until the frames draw `texture` as sharp as they last asked for: a picture file that they ask
    /// for sharper is decoded again on a worker meanwhile.
    void awaitSharper(const Texture& texture) {
        engine().draw();
        for (int frame = 0; frame < 5000 && texture.isSharpening(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine().draw();
        }
        EXPECT_FALSE(texture.isSharpening());
    }

    static bool differ(Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
    }

    /// Of the pixels in rows 40 to 279, or those given, of the left half of the window, those that differ
    /// from their twins in the right half by more than 1.
    int differingHalves(int fromRow = 40, int toRow = 280) {
        const Image shot = screenshot();
        int differing = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 0; x < 240; ++x) {
                differing += differ(shot.at(x, y), shot.at(x + 240, y));
            }
        }
        return differing;
    }

    /// A patterned sheet of `extent` with `frames`, for a content scale of 2, and its whole picture.
    struct PatternedSheet {
        Texture& whole;
        const Texture& sheet;
    };
    PatternedSheet writePatternedSheet(Extent extent, const std::string& frames) {
        const Image art = patterned(extent);
        EXPECT_TRUE(art.savePng(assets.write("art/sheet.png", "")));
        writeSheet("art/sheet.plist", "sheet.png", frames);
        Screen::current().setContentScale(2);
        SpriteFrameCache::current().addSheet("art/sheet.plist");
        return {*make<Texture>(art), *TextureCache::current().load("art/sheet.png")};
    }

    /// Frames of a 256 by 256 sheet, by name, with the same rectangles of the whole picture beside them.
    struct Twins {
        Sprite* part;
        Sprite* whole;
    };
    Twins addTwins(const std::string& frame, Texture& whole, const Rect& pixels, Vec2 at) {
        Twins twins{add(Sprite::ofFrame(frame)), add(make<Sprite>(make<SpriteFrame>(whole, pixels)))};
        twins.part->setPosition(at);
        twins.whole->setPosition(at + Vec2{240, 0});
        return twins;
    }
};

TEST_F(PictureFiles, ASheetIsMeasuredInPointsAndDecodedOnlyWhenDrawn) {
    writePng("art/sheet.png");
    writeSheet("art/sheet.plist", "sheet.png", "<key>green</key><string>44 4 32 12</string>");
    Screen::current().setContentScale(4);
    SpriteFrameCache::current().addSheet("art/sheet.plist");

    Sprite* sprite = add(Sprite::ofFrame("green"));
    sprite->setPosition({100, 100});
    EXPECT_EQ(sprite->contentSize(), (Size{8, 3}));
    advance(1);
    const Texture* texture = TextureCache::current().load("art/sheet.png");
    EXPECT_EQ(texture, &sprite->frame()->texture());
    EXPECT_FALSE(texture->isLoaded());

    EXPECT_THAT(colorAt({100, 100}), isNear(color::Green));
    EXPECT_TRUE(texture->isLoaded());
}

// A sheet's pictures wait for their first draw, since a scene shows few of them; the file of a node that is
// made, or a skeleton's, is about to be shown, and is decoded (and premultiplied, once) on a worker at once.
TEST_F(PictureFiles, ThePictureOfANodeIsDecodedAheadAndShownAsOneDecodedWhenDrawn) {
    Image translucent({80, 40}, color::Red.withAlpha(96));
    std::fill_n(&translucent.at(0, 0), 80 * 20, color::Green);
    ASSERT_TRUE(translucent.savePng(assets.write("art/sheet.png", "")));
    writeSheet("art/sheet.plist", "sheet.png", "<key>green</key><string>44 4 32 12</string>");
    SpriteFrameCache::current().addSheet("art/sheet.plist");
    EXPECT_FALSE(TextureCache::current().load("art/sheet.png")->isDecodingAhead());

    Sprite* ahead = add(Sprite::ofFile("art/sheet.png"));
    const Texture& texture = ahead->frame()->texture();
    EXPECT_TRUE(texture.isDecodingAhead());
    ahead->setPosition({120, 160});
    Sprite* drawn = add(make<Sprite>(
        make<SpriteFrame>(*make<Texture>(*Image::decode(*FileSystem::current().read("art/sheet.png"))))));
    drawn->setPosition({360, 160});
    const Image shot = screenshot();
    EXPECT_TRUE(texture.isLoaded());
    EXPECT_FALSE(texture.isDecodingAhead());
    for (int y = 120; y < 200; ++y) {
        for (int x = 60; x < 180; ++x) {
            ASSERT_EQ(shot.at(x, y), shot.at(x + 240, y)) << x << ", " << y;
        }
    }
}

// What the new scene draws as the old one did is not decoded again; what it draws otherwise is, and the rest
// is given back.
TEST_F(PictureFiles, AChangeOfSceneKeepsWhatBothScenesDrawAlikeAndUnloadsTheRest) {
    writePng("left.png");
    writePng("shared.png");
    const Texture& left = add(Sprite::ofFile("left.png"))->frame()->texture();
    const Texture& shared = add(Sprite::ofFile("shared.png"))->frame()->texture();
    screenshot();
    step();
    EXPECT_TRUE(left.isLoaded());

    int uploads = Texture::uploadsSoFar();
    SceneManager::current().show(make<Scene>(Sprite::ofFile("shared.png")));
    step();
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
    EXPECT_EQ(Texture::uploadsSoFar(), uploads);
    EXPECT_TRUE(shared.isLoaded());
    EXPECT_FALSE(left.isLoaded() || left.isHeld());

    Sprite* smaller = Sprite::ofFile("shared.png");
    smaller->setScale(0.25f);
    smaller->setPosition({40, 20});
    uploads = Texture::uploadsSoFar();
    SceneManager::current().show(make<Scene>(smaller));
    step();
    EXPECT_THAT(colorAt({44, 22}), isNear(color::Green));
    EXPECT_THAT(colorAt({36, 18}), isNear(color::Red));
    EXPECT_EQ(Texture::uploadsSoFar(), uploads + 1);
}

// A picture that no frame draws for the policy's while is given back, and one that is only drawn clear is
// kept, as it may fade in at any frame. What draws it again shows it as before.
TEST_F(PictureFiles, APictureThatNoFrameDrawsForAWhileIsUnloadedAndShownAgainWhenDrawn) {
    ResidencyPolicy policy;
    policy.unloadUndrawnSeconds = 0.25;
    TextureCache::current().setPolicy(policy);
    const int undrawn = policy.frames(policy.unloadUndrawnSeconds);
    struct Case {
        const char* what;
        std::function<void(Node& holder, Sprite& sprite)> leave;
        bool unloaded;
    };
    const Case cases[] = {
        {"hidden", [](Node&, Sprite& sprite) { sprite.setVisible(false); }, true},
        {"taken away", [](Node& holder, Sprite&) { holder.removeFromParent(); }, true},
        {"drawn clear", [](Node&, Sprite& sprite) { sprite.setOpacity(0); }, false},
    };
    for (const Case& test : cases) {
        SceneManager::current().show(make<Scene>());
        step();
        writePng("art/picture.png");
        const Ref<Node> holder = add(make<Node>());
        holder->setPosition({240, 160});
        Sprite* sprite = Sprite::ofFile("art/picture.png");
        holder->addChild(sprite);
        const Texture& texture = sprite->frame()->texture();
        EXPECT_THAT(colorAt({250, 170}), isNear(color::Green)) << test.what;
        test.leave(*holder, *sprite);
        for (int frame = 0; frame < undrawn; ++frame) {
            engine().draw();
        }
        EXPECT_TRUE(texture.isLoaded()) << test.what;
        engine().draw();
        engine().draw();
        EXPECT_EQ(texture.isLoaded(), !test.unloaded) << test.what;

        if (holder->parent() == nullptr) {
            add(holder.get());
        }
        sprite->setVisible(true);
        sprite->setOpacity(Opaque);
        EXPECT_THAT(colorAt({250, 170}), isNear(color::Green)) << test.what;
        EXPECT_THAT(colorAt({230, 150}), isNear(color::Red)) << test.what;
        EXPECT_TRUE(texture.isLoaded()) << test.what;
    }
}

TEST_F(PictureFiles, AJpegIsShownLikeAPng) {
    writePng("photo.png");
    SDL_Surface* surface = IMG_Load((assets.path() / "photo.png").c_str());
    ASSERT_EQ(IMG_SaveJPG(surface, (assets.path() / "photo.jpg").c_str(), 100), 0);
    SDL_FreeSurface(surface);

    const Sprite* sprite = add(Sprite::ofFile("photo.jpg"));
    EXPECT_EQ(sprite->contentSize(), (Size{80, 40}));
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
}

/// A PNG of 7 by 5 pixels of the given kind, in which every pixel differs from its neighbours.
void writePngOfKind(const std::filesystem::path& file, int colorType, int bitDepth, bool interlaced,
                    bool transparentEntry) {
    constexpr int Width = 7;
    constexpr int Height = 5;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, Width, Height, bitDepth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (int i = 0; i < 1 << std::min(bitDepth, 8); ++i) {
        palette.push_back({static_cast<png_byte>(i * 40), static_cast<png_byte>(255 - i * 20),
                           static_cast<png_byte>(i * 90 % 256)});
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (transparentEntry) {
        const std::array<png_byte, 2> alphas{0, 128};
        png_color_16 key{.index = 0, .red = 3, .green = 5, .blue = 7, .gray = 3};
        png_set_tRNS(png, info, alphas.data(), colorType == PNG_COLOR_TYPE_PALETTE ? 2 : 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const int maximum = (1 << bitDepth) - 1;
    std::vector<png_byte> row(Width * channels * 2);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < Height; ++y) {
            std::ranges::fill(row, 0);
            for (int x = 0; x < Width; ++x) {
                for (int channel = 0; channel < channels; ++channel) {
                    const int value = (x * 3 + y * 5 + channel * 7) * 977 % (maximum + 1);
                    const int bit = (x * channels + channel) * bitDepth;
                    if (bitDepth == 16) {
                        row[bit / 8] = static_cast<png_byte>(value >> 8);
                        row[bit / 8 + 1] = static_cast<png_byte>(value);
                    } else {
                        row[bit / 8] |= static_cast<png_byte>(value << (8 - bitDepth - bit % 8));
                    }
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// The pictures are decoded straight into their own pixels, and must look as the picture library decoded them.
TEST_F(PictureFiles, EveryKindOfPngLooksAsThePictureLibraryDecodedIt) {
    struct Kind {
        const char* name;
        int colorType;
        int bitDepth;
        bool interlaced = false;
        bool transparentEntry = false;
    };
    const Kind kinds[] = {
        {"rgba", PNG_COLOR_TYPE_RGBA, 8},
        {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey of two bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"rgba of 16 bits", PNG_COLOR_TYPE_RGBA, 16},
        {"interlaced rgb", PNG_COLOR_TYPE_RGB, 8, true},
    };
    for (const Kind& kind : kinds) {
        const auto file = assets.write("kind.png", "");
        writePngOfKind(file, kind.colorType, kind.bitDepth, kind.interlaced, kind.transparentEntry);
        SDL_Surface* decoded = IMG_Load(file.c_str());
        ASSERT_NE(decoded, nullptr) << kind.name;
        Image expected(Extent{decoded->w, decoded->h});
        SDL_Surface* over =
            SDL_CreateRGBSurfaceWithFormatFrom(expected.pixels().data(), expected.width(), expected.height(),
                                               32, expected.width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_BlitSurface(decoded, nullptr, over, nullptr), 0);
        SDL_FreeSurface(over);
        SDL_FreeSurface(decoded);

        const auto image = Image::decode(FileSystem::current().readText("kind.png"));
        ASSERT_TRUE(image) << kind.name;
        ASSERT_EQ(image->extent(), expected.extent()) << kind.name;
        int differing = 0;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                // What cannot be seen has no colour.
                const auto visible = [](Color pixel) { return pixel.a == 0 ? Color{} : pixel; };
                differing += visible(image->at(x, y)) != visible(expected.at(x, y));
            }
        }
        EXPECT_EQ(differing, 0) << kind.name;

        // A sheet decoded again is read a row at a time, which an interlaced file cannot give.
        Image rows(image->extent());
        const RowsDecoded read =
            Image::decodeRows(FileSystem::current().readText("kind.png"), image->extent(),
                              [&](int y, std::span<Color> row) { std::ranges::copy(row, &rows.at(0, y)); });
        EXPECT_EQ(read, kind.interlaced ? RowsDecoded::NotByRows : RowsDecoded::Whole) << kind.name;
        if (!kind.interlaced) {
            EXPECT_TRUE(std::ranges::equal(rows.pixels(), image->pixels())) << kind.name;
        }
    }
}

// The sheets that one frame shows first are decoded side by side on workers: each looks as it would have
// decoded alone, and one that turns out damaged, or not to give its rows, spares the others.
TEST_F(PictureFiles, SheetsFirstDrawnTogetherLookAsEachAloneWhateverFailsBesideThem) {
    Screen::current().setContentScale(2);
    const std::string good = writePng("good.png");
    assets.write("cut.png", good.substr(0, good.size() - 20));
    Image whole({48, 48}, color::Green);
    ASSERT_TRUE(whole.savePng(assets.write("whole.jpg", ""))); // Named as a JPEG, but decoded whole.
    for (int i = 0; i < 5; ++i) {
        const Image art = patterned({64 + 16 * i, 96});
        ASSERT_TRUE(art.savePng(assets.write(format("art%d.png", i), "")));
        Sprite* shrunk = add(make<Sprite>(SpriteFrame::ofFile(format("art%d.png", i))));
        Sprite* alone = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
        shrunk->setPosition({40.0f + 40 * static_cast<float>(i), 80.0f + 40 * static_cast<float>(i)});
        alone->setPosition(shrunk->position() + Vec2{240, 0});
    }
    for (const char* name : {"cut.png", "whole.jpg"}) {
        add(make<Sprite>(SpriteFrame::ofFile(name)))->setPosition({200, 15}); // Above what is compared.
    }
    EXPECT_EQ(differingHalves(), 0);
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("cut.png")));
    EXPECT_TRUE(TextureCache::current().load("whole.jpg")->isLoaded());
    EXPECT_FALSE(TextureCache::current().load("cut.png")->isLoaded());
}

// Art decoded a row at a time from `art`, on a worker where it is one of several. `beforeRows` runs on the
// engine's thread as the decoding starts, and `eachRow` on the worker for each row.
Texture& artByRows(const Image& art, std::function<void()> beforeRows, std::function<void(int)> eachRow) {
    auto* texture = make<Texture>(art.extent(), [&art] { return std::optional(art); });
    texture->decodeByRows([&art, beforeRows = std::move(beforeRows), eachRow = std::move(eachRow)] {
        beforeRows();
        return [&art, eachRow](const RowTaker& take) {
            std::vector<Color> row(static_cast<std::size_t>(art.width()));
            for (int y = 0; y < art.height(); ++y) {
                eachRow(y);
                const auto from = art.pixels().subspan(static_cast<std::size_t>(y) * row.size(), row.size());
                std::ranges::copy(from, row.begin());
                take(y, row);
            }
            return RowsDecoded::Whole;
        };
    });
    return *texture;
}

// A worker that throws is reported once, and the picture shows nothing from then on, however many frames
// draw it; the sheets decoded beside it are spared.
TEST_F(PictureFiles, ASheetWhoseWorkerThrowsIsReportedOnceAndSparesTheOthers) {
    const Image art = patterned({160, 120});
    std::atomic<int> tries = 0;
    const auto nothing = [] {};
    Texture& failing = artByRows(art, nothing, [&](int y) {
        if (y == 60) {
            ++tries;
            throw std::runtime_error("the disc is gone");
        }
    });
    Sprite* good = add(make<Sprite>(make<SpriteFrame>(artByRows(art, nothing, [](int) {}))));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    Sprite* broken = add(make<Sprite>(make<SpriteFrame>(failing)));
    broken->setPosition({440, 300}); // Above what is compared.
    broken->setScale(0.2f);
    good->setPosition({120, 160});
    whole->setPosition({360, 160});
    for (int frame = 0; frame < 4; ++frame) {
        const float scale = frame % 2 == 0 ? 1.0f : 0.9f;
        good->setScale(scale);
        whole->setScale(scale);
        EXPECT_EQ(differingHalves(), 0) << "frame " << frame;
    }
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(failing.isLoaded());
    EXPECT_THAT(log.take(StageTag), ElementsAre(HasSubstr("the disc is gone")));
}

// A throw on the engine's thread while it starts the sheets of a frame side by side leaves no worker waiting
// for room to put its rows, so the frame ends with the throw; the next frame draws them as they are.
TEST_F(PictureFiles, AThrowWhileSheetsAreStartedLeavesNoWorkerWaiting) {
    const Image art = patterned({400, 300}); // More rows than the engine's thread lets wait.
    int starts = 0;
    Sprite* large = add(make<Sprite>(make<SpriteFrame>(artByRows(art, [] {}, [](int) {}))));
    Sprite* second = add(make<Sprite>(make<SpriteFrame>(artByRows(
        art,
        [&] {
            if (starts++ == 0) {
                throw std::runtime_error("no memory to start with");
            }
        },
        [](int) {}))));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    large->setPosition({120, 160});
    second->setPosition({440, 300}); // Above what is compared.
    second->setScale(0.1f);
    whole->setPosition({360, 160});
    large->setScale(0.5f);
    whole->setScale(0.5f);
    EXPECT_THROW(engine().draw(), std::runtime_error);
    EXPECT_FALSE(large->frame()->texture().isLoaded());
    EXPECT_EQ(differingHalves(), 0);
    EXPECT_EQ(starts, 2);
}

TEST_F(PictureFiles, ABadPictureIsReportedOnceByNameAndShowsNothing) {
    const std::string png = writePng("good.png");
    std::string vast = png;
    vast.replace(16, 8, "\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f");
    assets.write("text.png", "no picture at all");
    assets.write("cut.png", png.substr(0, 40));
    assets.write("cut.jpg", "\xff\xd8\xff\xe0\x7f\x7f and no more");
    assets.write("vast.png", vast);

    for (const char* name : {"missing.png", "text.png", "cut.png", "cut.jpg", "vast.png"}) {
        add(Sprite::ofFile(name));
        screenshot();
        EXPECT_THAT(colorAt({1, 1}), isNear(color::Black)) << name;
        EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr(name)));
    }
    EXPECT_FALSE(Image::decode(vast));
    EXPECT_FALSE(Image::decode(""));
    const auto nothing = [](int, std::span<Color>) {};
    EXPECT_EQ(Image::decodeRows(png.substr(0, png.size() - 20), Image::decode(png)->extent(), nothing),
              RowsDecoded::Damaged);
}

TEST_F(PictureFiles, ABadSheetOrFrameIsReportedAndSparesTheRest) {
    writePng("sheet.png");
    writeSheet("orphan.plist", "gone.png", "<key>orphan</key><string>0 0 1 1</string>");
    writeSheet("mixed.plist", "sheet.png",
               "<key>good</key><string>0 0 80 40</string><key>outside</key><string>1 0 80 40</string>"
               "<key>short</key><string>0 0 8</string>");
    auto& frames = SpriteFrameCache::current();
    frames.addSheet("orphan.plist");
    frames.addSheet("mixed.plist");
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("gone.png"), AllOf(HasSubstr("mixed.plist"),
                                                                             HasSubstr("outside, short"))));

    // What the damaged sheets lost has been told, however often it is asked for.
    frames.addSheet("mixed.plist");
    Sprite* sprite = add(Sprite::ofFrame("good"));
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
    for (int use = 0; use < 2; ++use) {
        sprite->showFrame("outside");
        EXPECT_THAT(colorAt({20, 12}), isNear(color::Black));
    }
    EXPECT_EQ(frames.find("orphan"), nullptr);
    EXPECT_THAT(log.take(AssetTag), testing::IsEmpty());
}

TEST_F(PictureFiles, AFrameInNoSheetIsReportedOnceWhileTheSheetsAreWhole) {
    writePng("sheet.png");
    writeSheet("whole.plist", "sheet.png", "<key>good</key><string>0 0 80 40</string>");
    SpriteFrameCache::current().addSheet("whole.plist");
    Sprite* sprite = add(Sprite::ofFrame("good"));
    for (int use = 0; use < 2; ++use) {
        sprite->showFrame("misnamed");
    }
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("misnamed")));
}

// Made at twice the screen's pixels, art is kept at half its size until a part of it is drawn larger, and
// gets mipmaps only once a part is drawn smaller; it looks the same as a whole picture with mipmaps would.
TEST_F(PictureFiles, ArtIsKeptAtTheSizeThatTheScreenShowsAndLooksAsItDidWhole) {
    const Image art = patterned({96, 96});
    ASSERT_TRUE(art.savePng(assets.write("art.png", "")));
    Screen::current().setContentScale(2);
    Sprite* shrunk = add(make<Sprite>(SpriteFrame::ofFile("art.png")));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    shrunk->setPosition({120, 160});
    whole->setPosition({360, 160});
    for (const float scale : {1.0f, 0.3f, 1.7f, 1.0f}) {
        shrunk->setScale(scale);
        whole->setScale(scale);
        awaitSharper(shrunk->frame()->texture());
        EXPECT_EQ(differingHalves(), 0) << "at a scale of " << scale;
    }
}

// Each frame is laid out anew with the texels around it, from the level of the sheet that its drawing
// samples: one drawn at a fifth of its size starts from a smaller level than one drawn larger than its
// pixels.
TEST_F(PictureFiles, ASheetHoldsOnlyTheFramesDrawnAndDrawsThemAsTheWholeSheetDid) {
    const auto [whole, sheet] = writePatternedSheet(
        {256, 256},
        "<key>corner</key><string>0 0 40 24</string><key>middle</key><string>136 72 48 64</string>"
        "<key>late</key><string>200 192 56 64</string>");
    const Twins corner = addTwins("corner", whole, {{0, 0}, {40, 24}}, {40, 120});
    const Twins middle = addTwins("middle", whole, {{136, 72}, {48, 64}}, {150, 200});
    for (const auto& [large, small] : {std::pair{1.0f, 1.0f}, {2.3f, 0.2f}, {0.3f, 1.7f}, {1.0f, 1.0f}}) {
        for (Sprite* sprite : {corner.part, corner.whole}) {
            sprite->setScale(large);
        }
        for (Sprite* sprite : {middle.part, middle.whole}) {
            sprite->setScale(small);
        }
        awaitSharper(sheet);
        EXPECT_EQ(differingHalves(), 0) << "at scales of " << large << " and " << small;
        EXPECT_TRUE(sheet.isPacked());
    }

    // Not uploaded until now, and shown on the frame on which it first appears.
    addTwins("late", whole, {{200, 192}, {56, 64}}, {180, 80});
    EXPECT_EQ(differingHalves(), 0);
    EXPECT_TRUE(sheet.isPacked());
}

// A frame drawn larger than what is uploaded holds is drawn from that, without a wait, until its sheet is
// decoded again on a worker; then it is as sharp as the whole sheet. A frame that the upload lacks waits.
TEST_F(PictureFiles, ArtDrawnLargerIsDrawnFromWhatIsUploadedUntilASharperCopyIsDecoded) {
    const auto [whole, sheet] = writePatternedSheet(
        {256, 256}, "<key>grows</key><string>0 0 64 64</string><key>late</key><string>136 72 48 64</string>");
    const Twins grows = addTwins("grows", whole, {{0, 0}, {64, 64}}, {60, 270}); // In rows 0 to 100.
    EXPECT_EQ(differingHalves(0, 100), 0);
    const int uploads = Texture::uploadsSoFar();

    // Every worker busy until the gate opens, however fast the machine decodes.
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    DecodingPool& pool = TextureCache::current().pool();
    for (int i = 0; i < pool.workers(); ++i) {
        pool.submit([opened] { opened.wait(); });
    }
    for (Sprite* sprite : {grows.part, grows.whole}) {
        sprite->setScale(2.5f);
    }
    EXPECT_GT(differingHalves(0, 100), 0);
    EXPECT_TRUE(sheet.isSharpening());
    EXPECT_EQ(Texture::uploadsSoFar(), uploads);
    gate.set_value();

    addTwins("late", whole, {{136, 72}, {48, 64}}, {60, 100});
    EXPECT_EQ(differingHalves(120, 320), 0);
    awaitSharper(sheet);
    EXPECT_EQ(differingHalves(0, 320), 0);
    EXPECT_TRUE(sheet.isPacked());
}

// Pictures that grow together are decoded again in turn, as the policy lets them, each drawn as it was until
// its turn is done.
TEST_F(PictureFiles, PicturesThatGrowTogetherAreSharpenedInTurn) {
    Screen::current().setContentScale(2);
    std::vector<std::pair<Sprite*, Sprite*>> twins;
    for (int i = 0; i < 3; ++i) {
        const Image art = patterned({64, 48 + 8 * i});
        ASSERT_TRUE(art.savePng(assets.write(format("art%d.png", i), "")));
        twins.emplace_back(add(Sprite::ofFile(format("art%d.png", i))),
                           add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art)))));
        twins.back().first->setPosition({60.0f + 70 * static_cast<float>(i), 160});
        twins.back().second->setPosition(twins.back().first->position() + Vec2{240, 0});
    }
    EXPECT_EQ(differingHalves(), 0);

    // Every worker busy until the gate opens, so that the first turn cannot end before all are asked.
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    DecodingPool& pool = TextureCache::current().pool();
    for (int i = 0; i < pool.workers(); ++i) {
        pool.submit([opened] { opened.wait(); });
    }
    for (const auto& [file, whole] : twins) {
        file->setScale(1.8f);
        whole->setScale(1.8f);
    }
    engine().draw();
    for (const auto& [file, whole] : twins) {
        EXPECT_TRUE(file->frame()->texture().isSharpening());
    }
    gate.set_value();
    for (const auto& [file, whole] : twins) {
        awaitSharper(file->frame()->texture());
    }
    EXPECT_EQ(differingHalves(), 0);
}

// Past a few frames shown one after another, the sheet is held whole at the size that the screen shows,
// beside the frames drawn larger, so that the next frames need no other upload.
TEST_F(PictureFiles, ASheetThatKeepsShowingNewFramesIsHeldWithTheRestOfIt) {
    constexpr int Frames = 8;
    const auto pixelsOf = [](int i) {
        return Rect{{static_cast<float>(i % 4 * 60 + 8), static_cast<float>(i / 4 * 96 + 40)}, {40, 40}};
    };
    std::string frames;
    for (int i = 0; i < Frames; ++i) {
        const Rect pixels = pixelsOf(i);
        frames += format("<key>%d</key><string>%g %g 40 40</string>", i, pixels.origin.x, pixels.origin.y);
    }
    const auto [whole, sheet] = writePatternedSheet({256, 256}, frames);
    for (int i = 0; i < Frames; ++i) {
        const Twins twins = addTwins(std::to_string(i), whole, pixelsOf(i),
                                     {static_cast<float>(i % 4 * 55 + 30), i / 4 * 90.0f + 110});
        // The first larger than its pixels, the next far smaller, and then as the screen shows them.
        const float scale = i == 0 ? 1.7f : i == 1 ? 0.5f : 0.8f;
        twins.part->setScale(scale);
        twins.whole->setScale(scale);
        EXPECT_EQ(differingHalves(), 0) << "with " << i + 1 << " frames";
    }
    EXPECT_TRUE(sheet.isPacked());
}

// A frame that grows from nothing, as a popup's does, and shrinks away would pass through every level of the
// sheet: it is laid out again once as it grows, and once more as it outgrows the halved picture, and always
// looks as the whole sheet did.
TEST_F(PictureFiles, AFrameThatGrowsAndShrinksHasItsSheetDecodedAgainTwiceAtMost) {
    const Image art = patterned({256, 256});
    Screen::current().setContentScale(2);
    int decoded = 0;
    Texture& sheet = countingArt(art, decoded);
    sheet.keepOnlyDrawnParts();
    const Rect pixels{{96, 64}, {64, 96}};
    Sprite* part = add(make<Sprite>(make<SpriteFrame>(sheet, pixels)));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art), pixels)));
    part->setPosition({120, 160});
    whole->setPosition({360, 160});
    for (const float scale : {0.1f, 0.2f, 0.45f, 0.8f, 1.3f, 1.0f, 0.6f, 0.3f, 0.12f, 0.05f}) {
        part->setScale(scale);
        whole->setScale(scale);
        EXPECT_EQ(differingHalves(), 0) << "at a scale of " << scale;
        EXPECT_TRUE(sheet.isPacked());
    }
    EXPECT_EQ(decoded, 3);
}

// A picture drawn larger for a moment, as a result's bounce draws it, is held whole for a while after and
// then at the screen's size again, looking as it did; one that grows again waits longer.
TEST_F(PictureFiles, ArtDrawnLargerForAMomentIsShrunkAgainAfterAWhile) {
    ResidencyPolicy policy;
    policy.holdGrownSeconds = 0.25;
    policy.holdGrownGrowth = 3;
    TextureCache::current().setPolicy(policy);
    const int hold = policy.frames(policy.holdGrownSeconds);
    const int holdAgain = hold * 3;
    const Image art = patterned({96, 96});
    Screen::current().setContentScale(2);
    int decoded = 0;
    Sprite* shrunk = add(make<Sprite>(make<SpriteFrame>(countingArt(art, decoded))));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    shrunk->setPosition({120, 160});
    whole->setPosition({360, 160});
    // Draws `frames` frames at `scale`, and then one more to compare.
    const auto differingAt = [&](float scale, int frames) {
        shrunk->setScale(scale);
        whole->setScale(scale);
        for (int i = 0; i < frames; ++i) {
            engine().draw();
        }
        return differingHalves();
    };
    struct Step {
        float scale;
        int frames;
        int decoded;
        const char* what;
    };
    const Step steps[] = {
        {1.0f, 0, 1, "at the screen's size"},
        {1.3f, 0, 2, "whole as it grows"},
        {1.0f, hold - 5, 3, "whole, with the mipmaps that it now needs, for a while"},
        {1.0f, 10, 4, "at the screen's size again"},
        {1.3f, 0, 5, "whole as it grows again"},
        {1.0f, holdAgain - 5, 5, "whole for longer"},
        {1.0f, 10, 6, "at the screen's size again"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(differingAt(step.scale, step.frames), 0) << step.what;
        EXPECT_EQ(decoded, step.decoded) << step.what;
    }
}

TEST_F(PictureFiles, APictureLargerThanTheWindowIsHeldAsFarAsItIsShown) {
    const Image art = patterned({1600, 480});
    ASSERT_TRUE(art.savePng(assets.write("background.png", "")));
    Screen::current().setContentScale(2);
    Sprite* background = add(Sprite::ofFile("background.png"));
    background->setPosition({200, 170});
    background->setScale(1.3f);
    const Image held = screenshot();
    EXPECT_TRUE(background->frame()->texture().isPacked());

    background->setFrame(make<SpriteFrame>(*make<Texture>(art)));
    const Image whole = screenshot();
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            differing += differ(held.at(x, y), whole.at(x, y));
        }
    }
    EXPECT_EQ(differing, 0);
}

// Each pixel of the smaller picture is the mean of the area of the larger one that it covers, whichever
// way the rows come.
TEST_F(PictureFiles, AShrunkPictureMixesTheAreaThatEachOfItsPixelsCovers) {
    Image picture({3, 3});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto at = static_cast<std::uint8_t>(90 * x);
            picture.at(x, y) = {at, static_cast<std::uint8_t>(90 * y), 0, 255};
        }
    }
    picture.shrinkTo({2, 2});
    // 0 for a whole pixel and 90 for half of one, over a pixel and a half; 90 for half of one and 180 for a
    // whole.
    EXPECT_EQ(picture.at(0, 0), (Color{30, 30, 0, 255}));
    EXPECT_EQ(picture.at(1, 0), (Color{150, 30, 0, 255}));
    EXPECT_EQ(picture.at(0, 1), (Color{30, 150, 0, 255}));
    EXPECT_EQ(picture.at(1, 1), (Color{150, 150, 0, 255}));
}

// Where the screen shows art at between a half and the whole of its pixels, it is uploaded at the size shown,
// each texel the mean of what it covers: a sheet decoded by rows and a picture decoded whole alike, and
// about as the whole picture is drawn. Drawn larger, it is whole again.
TEST_F(PictureFiles, ArtShownAtMoreThanHalfItsPixelsIsUploadedAtTheSizeShown) {
    Image art({100, 60});
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            art.at(x, y) = {static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(3 * y), 90, 255};
        }
    }
    ASSERT_TRUE(art.savePng(assets.write("art.png", "")));
    Screen::current().setContentScale(1.25f);
    int decoded = 0;
    Sprite* file = add(make<Sprite>(SpriteFrame::ofFile("art.png")));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(countingArt(art, decoded))));
    file->setPosition({120, 160});
    whole->setPosition({360, 160});
    EXPECT_EQ(differingHalves(), 0);
    for (const Sprite* sprite : {file, whole}) {
        EXPECT_EQ(sprite->frame()->texture().texels(), (Extent{80, 48}));
    }

    whole->removeFromParent();
    Sprite* unshrunk = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    unshrunk->setPosition({360, 160});
    EXPECT_EQ(differingHalves(), 0);

    for (Sprite* sprite : {file, unshrunk}) {
        sprite->setScale(1.5f);
    }
    awaitSharper(file->frame()->texture());
    EXPECT_EQ(file->frame()->texture().texels(), art.extent());
    EXPECT_EQ(differingHalves(), 0);
}

// The spin strip, once closed, rests small in the rim of its button. A sheet whose parts were drawn larger,
// and at every size as they shrank, and then only smaller for a while, is decoded again for them as they are
// drawn, on a worker, while the frames draw what is uploaded: it looks as the whole sheet did throughout, is
// decoded no more while it rests, and grows sharp again as it did.
TEST_F(PictureFiles, ASheetDrawnOnlySmallerForAWhileIsDecodedAgainAsItIsDrawn) {
    ResidencyPolicy policy;
    policy.holdPartsDrawnLargerSeconds = 0.25;
    TextureCache::current().setPolicy(policy);
    const int hold = policy.frames(policy.holdPartsDrawnLargerSeconds);
    // Large, so that a part held at every level is a small share of it.
    const auto [whole, sheet] = writePatternedSheet(
        {512, 512},
        "<key>wheel</key><string>0 0 128 128</string><key>key</key><string>136 72 48 64</string>");
    const Twins wheel = addTwins("wheel", whole, {{0, 0}, {128, 128}}, {120, 160});
    addTwins("key", whole, {{136, 72}, {48, 64}}, {60, 80}); // Drawn as it was throughout.
    const auto scaleTo = [&](float scale) {
        for (Sprite* sprite : {wheel.part, wheel.whole}) {
            sprite->setScale(scale);
        }
    };
    for (const float scale : {1.0f, 0.7f, 0.45f, 0.3f, 0.2f}) {
        scaleTo(scale);
        awaitSharper(sheet);
        EXPECT_EQ(differingHalves(), 0) << "closing, at a scale of " << scale;
    }
    const int uploads = Texture::uploadsSoFar();
    for (int frame = 0; frame < 3 * hold && !sheet.isSharpening(); ++frame) {
        engine().draw();
    }
    EXPECT_TRUE(sheet.isSharpening());
    EXPECT_EQ(differingHalves(), 0) << "as the worker decodes it";
    awaitSharper(sheet);
    EXPECT_EQ(Texture::uploadsSoFar(), uploads + 1);
    EXPECT_EQ(differingHalves(), 0) << "at rest";
    for (int frame = 0; frame < 8 * hold; ++frame) {
        engine().draw();
    }
    EXPECT_EQ(Texture::uploadsSoFar(), uploads + 1);
    EXPECT_TRUE(sheet.isPacked());
    scaleTo(1.0f);
    awaitSharper(sheet);
    EXPECT_EQ(differingHalves(), 0) << "open again";
}

// The strip's sheets are held whole once it has drawn most of them; closed, it draws a few of their frames
// far smaller in the rim of its button. Such a sheet is held for those parts alone after a while, and looks
// as the whole sheet did throughout, and as it grows again.
TEST_F(PictureFiles, AWholeSheetDrawnOnlyFarSmallerForAWhileHoldsOnlyThosePartsAgain) {
    ResidencyPolicy policy;
    policy.holdPartsDrawnLargerSeconds = 0.25;
    TextureCache::current().setPolicy(policy);
    const int hold = policy.frames(policy.holdPartsDrawnLargerSeconds);
    // Four quarters of the sheet, which together take too much of it to be held apart.
    const auto pixelsOf = [](int i) {
        return Rect{{static_cast<float>(i % 2 * 256 + 8), static_cast<float>(i / 2 * 256 + 8)}, {240, 240}};
    };
    std::string frames;
    for (int i = 0; i < 4; ++i) {
        const Rect pixels = pixelsOf(i);
        frames += format("<key>%d</key><string>%g %g 240 240</string>", i, pixels.origin.x, pixels.origin.y);
    }
    const auto [whole, sheet] = writePatternedSheet({512, 512}, frames);
    std::vector<Twins> twins;
    for (int i = 0; i < 4; ++i) {
        twins.push_back(
            addTwins(std::to_string(i), whole, pixelsOf(i),
                     {static_cast<float>(i % 2 * 110 + 60), static_cast<float>(i / 2 * 160 + 80)}));
        for (Sprite* sprite : {twins.back().part, twins.back().whole}) {
            sprite->setScale(0.8f);
        }
    }
    awaitSharper(sheet);
    EXPECT_EQ(differingHalves(0, 320), 0) << "open";
    ASSERT_FALSE(sheet.isPacked());

    for (int i = 1; i < 4; ++i) {
        twins[i].part->setVisible(false);
        twins[i].whole->setVisible(false);
    }
    const auto scaleTo = [&](float scale) {
        for (Sprite* sprite : {twins[0].part, twins[0].whole}) {
            sprite->setScale(scale);
        }
    };
    scaleTo(0.2f);
    awaitSharper(sheet);
    EXPECT_EQ(differingHalves(0, 320), 0) << "closed";
    for (int frame = 0; frame < 3 * hold && !sheet.isSharpening(); ++frame) {
        engine().draw();
    }
    EXPECT_TRUE(sheet.isSharpening());
    EXPECT_EQ(differingHalves(0, 320), 0) << "as the worker decodes it";
    awaitSharper(sheet);
    EXPECT_TRUE(sheet.isPacked());
    EXPECT_EQ(differingHalves(0, 320), 0) << "at rest";
    scaleTo(0.8f);
    awaitSharper(sheet);
    EXPECT_EQ(differingHalves(0, 320), 0) << "open again";
}

TEST_F(PictureFiles, ArtIsDecodedOnceWhateverTheSizeAtWhichItIsFirstDrawn) {
    const Image art({96, 96}, Color{200, 120, 40, 255});
    Screen::current().setContentScale(2);
    for (const float scale : {1.0f, 0.3f, 1.7f}) {
        int decoded = 0;
        Sprite* sprite = add(make<Sprite>(make<SpriteFrame>(countingArt(art, decoded))));
        sprite->setPosition({240, 160});
        sprite->setScale(scale);
        screenshot();
        screenshot();
        EXPECT_EQ(decoded, 1) << "at a scale of " << scale;
        sprite->removeFromParent();
    }
}

} // namespace
} // namespace stage
