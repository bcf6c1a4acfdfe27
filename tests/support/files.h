// What every test that works with real files shares: a fresh temporary
// folder, reading and writing a file whole, and solid-colour picture files
// (PNG through the platform's own writer, JPEG through libjpeg) for the
// loaders to find in a test's data folder, and a tiny WAV for the sound
// loader.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/platform.h"

// A new empty folder /tmp/tillbrook-<what>-XXXXXX; "" when it cannot be made.
inline std::string make_temp_dir(const std::string& what = "test")
{
    std::string name = "/tmp/tillbrook-" + what + "-XXXXXX";
    const char* made = mkdtemp(&name[0]);
    return made ? std::string(made) : std::string();
}

inline std::string read_bytes(const std::string& path)
{
    std::ifstream input(path, std::ios::binary);
    std::ostringstream s;
    s << input.rdbuf();
    return s.str();
}

// Line n (from 1) of a text file such as the settings, without its line end.
inline std::string settings_line(const std::string& path, int n)
{
    std::istringstream input(read_bytes(path));
    std::string line;
    for (int i = 0; i < n && std::getline(input, line);) ++i;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Writes the file whole, creating its folders.
inline void write_bytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream output(path, std::ios::binary);
    output << bytes;
}

struct Rgb {
    int r, g, b;
};

// A picture file of pw x ph in one colour; alpha 0 gives a transparent one.
inline void make_picture(const std::string& path, int pw, int ph, Rgb c, int alpha = 255)
{
    std::vector<uint8_t> px(static_cast<size_t>(pw) * ph * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(c.r);
        px[i + 1] = static_cast<uint8_t>(c.g);
        px[i + 2] = static_cast<uint8_t>(c.b);
        px[i + 3] = static_cast<uint8_t>(alpha);
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(SavePNG(path, px.data(), pw, ph)) << path;
}

// A JPEG file of pw x ph in one colour.
inline void make_jpeg_picture(const std::string& path, int pw, int ph, Rgb c)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(pw);
    cinfo.image_height = static_cast<JDIMENSION>(ph);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(pw) * 3);
    for (int x = 0; x < pw; ++x) {
        row[x * 3] = static_cast<uint8_t>(c.r);
        row[x * 3 + 1] = static_cast<uint8_t>(c.g);
        row[x * 3 + 2] = static_cast<uint8_t>(c.b);
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
}

// A short 16-bit mono WAV: the sound loader tells formats by their contents,
// so it may stand under an ".ogg" name in the tests' data folders.
inline std::string tiny_wav()
{
    const int samples = 200;
    std::string wav;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { wav += char(v & 0xFF); wav += char(v >> 8); };
    wav += "RIFF";
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 20 < 10) ? 3000 : -3000));
    return wav;
}
