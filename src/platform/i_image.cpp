// Pictures: decoding PNG and JPEG files, frame strips, handles, drawing under
// the global drawing state, and direct pixel access (LockImage, Paste).
//
// Every frame lives first as a CPU copy in straight RGBA. That copy is what
// LockImage hands out, what Paste writes and what collisions read; a texture
// is made from it only when the frame is first drawn (one texture a frame, so
// filtered strips never bleed into their neighbours) and again whenever the
// renderer has been reset. Pictures can therefore be loaded before the display
// opens and survive display switches.
//
// Both decoders report errors by longjmp. Each library runs inside a small
// function whose frame holds nothing but plain data and pointers; the vectors
// and the decoder structs live in the caller, so a longjmp skips no destructor
// and leaves no local in an indeterminate state. Bad files give null and a
// report, never a crash.

#include "platform/i_picture.h"

#include "platform/i_file.h"
#include "platform/i_internal.h"
#include "platform/i_system.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace {

// Larger pictures cannot become textures anyway; the caps also keep a damaged
// header from asking for gigabytes. The biggest picture the game draws is a
// full screen (about a million pixels); 16 million pixels is 64 MB of RGBA.
constexpr unsigned kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 16ull * 1024 * 1024;
// What libjpeg may allocate for one picture (a progressive one keeps every
// coefficient of the whole picture); beyond it decoding fails instead.
constexpr long kMaxJpegMemory = 256l * 1024 * 1024;

bool SizeAllowed(unsigned long long w, unsigned long long h)
{
    return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

int auto_mid_handle = 0;

// A picture that could not be loaded is said in one line: which and why.
void Report(const std::string& path, const std::string& why)
{
    PlatformReport("picture not loaded", path + ": " + why);
}

// ---- PNG --------------------------------------------------------------------

struct PngJob {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<uint8_t>* rgba = nullptr;
    std::vector<png_bytep>* rows = nullptr;
    int w = 0, h = 0;
    bool has_alpha = false;
    char error[200] = "";
};

void PngRead(png_structp png, png_bytep out, png_size_t n)
{
    PngJob* job = static_cast<PngJob*>(png_get_io_ptr(png));
    if (n > job->size - job->pos)
        png_error(png, "file ends early (truncated)");
    std::memcpy(out, job->data + job->pos, n);
    job->pos += n;
}

void PngError(png_structp png, png_const_charp msg)
{
    PngJob* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job->error, sizeof job->error, "%s", msg);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Runs libpng over the job. Nothing in this frame has a destructor, and
// nothing local changes after setjmp.
bool PngRun(PngJob* job)
{
    if (setjmp(png_jmpbuf(job->png)))
        return false;
    png_structp png = job->png;
    png_infop info = job->info;
    png_set_read_fn(png, job, PngRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    if (!SizeAllowed(png_get_image_width(png, info), png_get_image_height(png, info)))
        png_error(png, "picture too large");

    int depth = png_get_bit_depth(png, info);
    int type = png_get_color_type(png, info);
    bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    job->has_alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || trns;
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (trns)
        png_set_tRNS_to_alpha(png);
    if (depth == 16)
        png_set_scale_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!job->has_alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    job->w = int(png_get_image_width(png, info));
    job->h = int(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != size_t(job->w) * 4)
        png_error(png, "unexpected row layout");
    job->rgba->resize(size_t(job->w) * job->h * 4);   // bad_alloc leaves through the caller
    job->rows->resize(job->h);
    for (int y = 0; y < job->h; ++y)
        (*job->rows)[y] = job->rgba->data() + size_t(y) * job->w * 4;
    png_read_image(png, job->rows->data());
    png_read_end(png, nullptr);
    return true;
}

bool DecodePngMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h,
                     bool& has_alpha, std::string& error)
{
    std::vector<png_bytep> rows;
    PngJob job;
    job.data = data;
    job.size = size;
    job.rgba = &rgba;
    job.rows = &rows;
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, PngError, PngWarning);
    if (!job.png) {
        error = "libpng could not start";
        return false;
    }
    job.info = png_create_info_struct(job.png);
    if (!job.info) {
        png_destroy_read_struct(&job.png, nullptr, nullptr);
        error = "libpng could not start";
        return false;
    }
    bool ok = false;
    try {
        ok = PngRun(&job);
        if (!ok)
            error = std::string("not a readable PNG: ") + job.error;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    png_destroy_read_struct(&job.png, &job.info, nullptr);
    if (!ok) {
        rgba.clear();
        return false;
    }
    w = job.w;
    h = job.h;
    has_alpha = job.has_alpha;
    return true;
}

// ---- JPEG -------------------------------------------------------------------

struct JpegJob {
    jpeg_decompress_struct cinfo;
    struct Error {
        jpeg_error_mgr pub;
        jmp_buf jump;
        char text[JMSG_LENGTH_MAX];
    } err;
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t>* rgba = nullptr;
    int w = 0, h = 0;
};

void JpegErrorExit(j_common_ptr c)
{
    JpegJob::Error* e = reinterpret_cast<JpegJob::Error*>(c->err);
    (*c->err->format_message)(c, e->text);
    std::longjmp(e->jump, 1);
}

// libjpeg only warns when the data stops early and then pads the picture
// with grey; a cut-off file is a failed load here, like a cut-off PNG.
void JpegMessage(j_common_ptr c, int level)
{
    if (level < 0 && c->err->msg_code == JWRN_JPEG_EOF) {
        JpegJob::Error* e = reinterpret_cast<JpegJob::Error*>(c->err);
        std::snprintf(e->text, sizeof e->text, "file ends early (truncated)");
        std::longjmp(e->jump, 1);
    }
}

// Runs libjpeg over the job (same rules as PngRun).
bool JpegRun(JpegJob* job)
{
    if (setjmp(job->err.jump))
        return false;
    j_decompress_ptr cinfo = &job->cinfo;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->size));
    cinfo->mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_read_header(cinfo, TRUE);
    // Refused on the header's word, before the decoder sets up its buffers.
    if (!SizeAllowed(cinfo->image_width, cinfo->image_height)) {
        std::snprintf(job->err.text, sizeof job->err.text, "picture too large (%ux%u)",
                      unsigned(cinfo->image_width), unsigned(cinfo->image_height));
        return false;
    }
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo writes RGBA rows itself, opaque.
    const int components = 4;
    cinfo->out_color_space = JCS_EXT_RGBA;
#else
    const int components = 3;
    cinfo->out_color_space = JCS_RGB;
#endif
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != components || !SizeAllowed(cinfo->output_width, cinfo->output_height)) {
        std::snprintf(job->err.text, sizeof job->err.text, "unsupported JPEG layout");
        return false;
    }
    job->w = int(cinfo->output_width);
    job->h = int(cinfo->output_height);
    job->rgba->resize(size_t(job->w) * job->h * 4);
    while (cinfo->output_scanline < cinfo->output_height) {
        uint8_t* row = job->rgba->data() + size_t(cinfo->output_scanline) * job->w * 4;
        JSAMPROW rp = row;
        if (jpeg_read_scanlines(cinfo, &rp, 1) != 1) {
            std::snprintf(job->err.text, sizeof job->err.text, "no scanline");
            return false;
        }
        if (components == 3) {
            // RGB was written to the front of the row: spread it to RGBA from the back.
            for (int x = job->w - 1; x >= 0; --x) {
                row[x * 4 + 3] = 255;
                row[x * 4 + 2] = row[x * 3 + 2];
                row[x * 4 + 1] = row[x * 3 + 1];
                row[x * 4 + 0] = row[x * 3 + 0];
            }
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool DecodeJpegMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h,
                      std::string& error)
{
    JpegJob job;
    std::memset(&job.cinfo, 0, sizeof job.cinfo);   // destroy is safe even if create never ran
    job.cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JpegErrorExit;
    job.err.pub.emit_message = JpegMessage;
    job.err.text[0] = 0;
    job.data = data;
    job.size = size;
    job.rgba = &rgba;
    bool ok = false;
    try {
        ok = JpegRun(&job);
        if (!ok)
            error = std::string("not a readable JPEG: ") + job.err.text;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    jpeg_destroy_decompress(&job.cinfo);
    if (!ok) {
        rgba.clear();
        return false;
    }
    w = job.w;
    h = job.h;
    return true;
}

// Decodes a PNG or JPEG file (told apart by their signatures) to RGBA.
bool DecodeFile(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h, bool& has_alpha)
{
    std::vector<uint8_t> bytes;
    std::string error;
    bool ok = I_ReadWholeFile(path, bytes, error, I_MAX_MEDIA_BYTES) &&
              I_DecodePicture(bytes.data(), bytes.size(), rgba, w, h, has_alpha, error);
    if (!ok)
        Report(path, error);
    return ok;
}

// A picture without an alpha channel shows black as see-through.
void MaskBlack(std::vector<uint8_t>& rgba)
{
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0)
            rgba[i + 3] = 0;
}

TImage NewImage(int w, int h, int frames, int flags)
{
    TImage img = std::make_shared<ImageData>();
    img->width = w;
    img->height = h;
    img->flags = flags;
    if (auto_mid_handle) {
        img->handle_x = w * 0.5f;
        img->handle_y = h * 0.5f;
    }
    img->frames.resize(frames);
    return img;
}

bool ValidFrame(const TImage& image, int frame)
{
    return image && frame >= 0 && frame < int(image->frames.size());
}

// What SetDrawHook installs: DrawImage calls it for every picture it really
// draws (null: none).
DrawHook draw_hook = nullptr;

// The frame's texture in the current renderer, made from the CPU copy when
// missing or left over from before a renderer reset (whose textures are gone).
SDL_Texture* MakeTexture(const ImageData& img, ImageFrame& f, int which, SDL_Renderer* r)
{
    FrameTexture& ft = f.tex[which];
    unsigned gen = I_TextureGeneration();
    if (ft.gen == gen) {
        if (ft.texture || ft.failed)
            return ft.texture;
    }
    ft.texture = nullptr;
    ft.gen = gen;
    ft.failed = false;
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) {
        ft.failed = true;
        PlatformReport("image", std::string("texture not made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, f.rgba.data(), img.width * 4);
    const bool filtered = which == 0 && (img.flags & FILTEREDIMAGE);
    SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    ft.mod_r = ft.mod_g = ft.mod_b = ft.mod_a = 255;
    ft.mod_blend = SDL_BLENDMODE_BLEND;
    ft.texture = t;
    return t;
}

// Sets colour, alpha and blending on a texture where they changed.
void Modulate(FrameTexture& ft, uint8_t cr, uint8_t cg, uint8_t cb, uint8_t alpha, SDL_BlendMode blend)
{
    if (cr != ft.mod_r || cg != ft.mod_g || cb != ft.mod_b) {
        SDL_SetTextureColorMod(ft.texture, cr, cg, cb);
        ft.mod_r = cr;
        ft.mod_g = cg;
        ft.mod_b = cb;
    }
    if (alpha != ft.mod_a) {
        SDL_SetTextureAlphaMod(ft.texture, alpha);
        ft.mod_a = alpha;
    }
    if (blend != ft.mod_blend) {
        SDL_SetTextureBlendMode(ft.texture, blend);
        ft.mod_blend = blend;
    }
}
// Where a big frame is empty, partly transparent or opaque, in runs of whole
// tiles.
constexpr int kCoverTile = 32;
constexpr long kCoverMinPixels = 128 * 128;   // smaller frames are always drawn whole

void MakeCover(const ImageData& img, ImageFrame& f)
{
    f.cover.clear();
    f.cover_valid = true;
    const int w = img.width, h = img.height;
    std::vector<CoverRun> above;   // runs of the tile row before, to grow downwards
    for (int ty = 0; ty < h; ty += kCoverTile) {
        const int th = std::min(kCoverTile, h - ty);
        // 0 empty, 1 partly transparent, 2 opaque, tile by tile.
        std::vector<int> kind;
        for (int tx = 0; tx < w; tx += kCoverTile) {
            const int tw = std::min(kCoverTile, w - tx);
            bool any = false, all = true;
            for (int y = ty; y < ty + th; ++y) {
                const uint8_t* p = f.rgba.data() + (size_t(y) * w + tx) * 4 + 3;
                for (int x = 0; x < tw; ++x, p += 4) {
                    any |= *p != 0;
                    all &= *p == 255;
                }
            }
            kind.push_back(all ? 2 : any ? 1 : 0);
        }
        std::vector<CoverRun> row;
        for (size_t i = 0; i < kind.size();) {
            size_t j = i + 1;
            while (j < kind.size() && kind[j] == kind[i]) ++j;
            if (kind[i] != 0) {
                const int x0 = int(i) * kCoverTile, x1 = std::min(w, int(j) * kCoverTile);
                row.push_back({x0, ty, x1 - x0, th, kind[i] == 2});
            }
            i = j;
        }
        // A run the same as one right above it lengthens that one.
        std::vector<CoverRun> next;
        for (const CoverRun& r : row) {
            bool merged = false;
            for (CoverRun& a : above)
                if (a.x == r.x && a.w == r.w && a.opaque == r.opaque && a.y + a.h == ty) {
                    a.h += th;
                    next.push_back(a);
                    a.w = 0;   // moved on
                    merged = true;
                    break;
                }
            if (!merged) next.push_back(r);
        }
        for (const CoverRun& a : above)
            if (a.w > 0) f.cover.push_back(a);
        above = next;
    }
    for (const CoverRun& a : above)
        f.cover.push_back(a);
}

// Draws a big frame placed on whole pixels, unturned at scale 1, in pieces:
// empty tiles are left out, and opaque ones are copied unblended where
// blending would give the texel itself; added light keeps its blending.
void DrawPieces(SDL_Renderer* r, const ImageData& img, ImageFrame& f, FrameTexture& ft, SDL_BlendMode blend,
                uint8_t alpha, float left, float top)
{
    if (!f.cover_valid)
        MakeCover(img, f);
    const bool solid_ok = blend == SDL_BLENDMODE_BLEND && alpha == 255;
    for (const CoverRun& c : f.cover) {
        const SDL_BlendMode want = solid_ok && c.opaque ? SDL_BLENDMODE_NONE : blend;
        if (want != ft.mod_blend) {
            SDL_SetTextureBlendMode(ft.texture, want);
            ft.mod_blend = want;
        }
        const SDL_Rect src{c.x, c.y, c.w, c.h};
        const SDL_FRect dst{left + c.x, top + c.y, float(c.w), float(c.h)};
        SDL_RenderCopyF(r, ft.texture, &src, &dst);
    }
}

}  // namespace

ImageData::~ImageData()
{
    // Textures of an older generation went with their renderer.
    if (!I_Renderer())
        return;
    unsigned gen = I_TextureGeneration();
    for (ImageFrame& f : frames)
        for (FrameTexture& ft : f.tex)
            if (ft.texture && ft.gen == gen)
                SDL_DestroyTexture(ft.texture);
}

bool I_DecodePNG(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h)
{
    bool has_alpha = false;
    std::string error;
    if (!data || size < 8) {
        rgba.clear();
        return false;
    }
    return DecodePngMemory(data, size, rgba, w, h, has_alpha, error);
}

bool I_DecodePicture(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h,
                     bool& has_alpha, std::string& error)
{
    static const uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    rgba.clear();
    if (data && size >= 8 && std::memcmp(data, png_sig, 8) == 0)
        return DecodePngMemory(data, size, rgba, w, h, has_alpha, error);
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        has_alpha = false;
        return DecodeJpegMemory(data, size, rgba, w, h, error);
    }
    error = "neither a PNG nor a JPEG picture";
    return false;
}

// ---- loading and creating ---------------------------------------------------

TImage LoadImage(const std::string& path, int flags)
{
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool has_alpha = false;
    if (!DecodeFile(path, rgba, w, h, has_alpha))
        return nullptr;
    if ((flags & MASKEDIMAGE) && !has_alpha)
        MaskBlack(rgba);
    TImage img = NewImage(w, h, 1, flags);
    img->frames[0].rgba.swap(rgba);
    return img;
}

TImage LoadAnimImage(const std::string& path, int cellw, int cellh, int count, int flags)
{
    if (cellw <= 0 || cellh <= 0 || count <= 0 || cellw > int(kMaxSide) || cellh > int(kMaxSide)) {
        Report(path, "bad strip size " + std::to_string(cellw) + "x" + std::to_string(cellh) + " x" +
                         std::to_string(count));
        return nullptr;
    }
    std::vector<uint8_t> sheet;
    int w = 0, h = 0;
    bool has_alpha = false;
    if (!DecodeFile(path, sheet, w, h, has_alpha))
        return nullptr;
    if ((flags & MASKEDIMAGE) && !has_alpha)
        MaskBlack(sheet);
    int cols = w / cellw;
    int held = cols * (h / cellh);
    if (held < count)
        PlatformReport("image", path + ": the sheet holds " + std::to_string(held) + " of " + std::to_string(count) +
                                    " frames; the rest stay empty");
    TImage img = NewImage(cellw, cellh, count, flags);
    size_t row_bytes = size_t(cellw) * 4;
    for (int i = 0; i < count; ++i) {
        ImageFrame& f = img->frames[i];
        f.rgba.assign(row_bytes * cellh, 0);
        if (i >= held) {
            f.present = false;
            continue;
        }
        int x0 = (i % cols) * cellw;
        int y0 = (i / cols) * cellh;
        for (int y = 0; y < cellh; ++y)
            std::memcpy(f.rgba.data() + y * row_bytes, sheet.data() + (size_t(y0 + y) * w + x0) * 4,
                        row_bytes);
    }
    return img;
}

TImage CreateImage(int w, int h, int frames, int flags)
{
    if (w <= 0 || h <= 0 || frames <= 0 || w > int(kMaxSide) || h > int(kMaxSide)) {
        PlatformReport("image", "CreateImage: bad size " + std::to_string(w) + "x" + std::to_string(h) +
                                    " x" + std::to_string(frames));
        return nullptr;
    }
    TImage img = NewImage(w, h, frames, flags);
    for (ImageFrame& f : img->frames)
        f.rgba.assign(size_t(w) * h * 4, 0);
    return img;
}

// ---- handles and sizes --------------------------------------------------------

void AutoMidHandle(int on)
{
    auto_mid_handle = on ? 1 : 0;
}

void SetImageHandle(const TImage& image, float x, float y)
{
    if (!image)
        return;
    image->handle_x = x;
    image->handle_y = y;
}

void MidHandleImage(const TImage& image)
{
    if (!image)
        return;
    image->handle_x = image->width * 0.5f;
    image->handle_y = image->height * 0.5f;
}

float ImageHandleX(const TImage& image)
{
    return image ? image->handle_x : 0.0f;
}

float ImageHandleY(const TImage& image)
{
    return image ? image->handle_y : 0.0f;
}

int ImageWidth(const TImage& image)
{
    return image ? image->width : 0;
}

int ImageHeight(const TImage& image)
{
    return image ? image->height : 0;
}

int ImageFrames(const TImage& image)
{
    return image ? int(image->frames.size()) : 0;
}

// ---- drawing ------------------------------------------------------------------

void SetDrawHook(DrawHook hook) { draw_hook = hook; }

void DrawImage(const TImage& image, float x, float y, int frame)
{
    if (!ValidFrame(image, frame))
        return;
    ImageData& img = *image;
    ImageFrame& f = img.frames[frame];
    if (!f.present)
        return;
    const DrawState& st = I_DrawState();
    if (st.sx == 0.0f || st.sy == 0.0f)
        return;
    SDL_Renderer* r = I_Renderer();
    if (!r)
        return;

    SDL_BlendMode blend;
    uint8_t alpha;
    if (st.blend == SOLIDBLEND) {
        blend = SDL_BLENDMODE_NONE;
        alpha = 255;
    } else {
        blend = st.blend == LIGHTBLEND ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // The drawing state keeps colour and alpha clamped (SetColor, SetAlpha).
        alpha = uint8_t(st.alpha * 255.0f + 0.5f);
        if (alpha == 0)
            return;   // would leave the screen as it is
    }

    // SDL flips inside the destination box and turns about `centre`, so a
    // mirrored axis takes the handle mirrored inside the picture; this gives
    // screen = position + R(rotation) * S(sx, sy) * (p - handle).
    float ax = st.sx < 0.0f ? -st.sx : st.sx;
    float ay = st.sy < 0.0f ? -st.sy : st.sy;
    float hx = st.sx < 0.0f ? img.width - img.handle_x : img.handle_x;
    float hy = st.sy < 0.0f ? img.height - img.handle_y : img.handle_y;
    int flip = (st.sx < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (st.sy < 0.0f ? SDL_FLIP_VERTICAL : 0);
    SDL_FPoint centre{hx * ax, hy * ay};
    SDL_FRect dst{x - centre.x, y - centre.y, img.width * ax, img.height * ay};

    // Big pictures (backdrops, the board) cover most of the screen, and a
    // software rasterizer pays for every pixel a draw covers, empty or not,
    // more for a filtered one and more again for a blended one. Drawn
    // unturned at scale 1 on whole pixels, every screen pixel takes exactly
    // one texel, so such a frame is drawn from its unfiltered texture and,
    // blended, in pieces (MakeCover): the picture is the same to the last bit.
    const bool exact = st.rotation == 0.0f && st.sx == 1.0f && st.sy == 1.0f && dst.x == std::floor(dst.x) &&
                       dst.y == std::floor(dst.y) && long(img.width) * img.height >= kCoverMinPixels;
    int which = exact && (img.flags & FILTEREDIMAGE) ? 1 : 0;
    SDL_Texture* t = MakeTexture(img, f, which, r);
    if (!t && which == 1)
        t = MakeTexture(img, f, which = 0, r);
    if (!t)
        return;
    if (draw_hook)
        draw_hook(image, x, y, frame);
    FrameTexture& ft = f.tex[which];
    Modulate(ft, uint8_t(st.r), uint8_t(st.g), uint8_t(st.b), alpha, blend);
    if (platform_config.no_drawing && I_Headless()) return;
    if (exact && blend != SDL_BLENDMODE_NONE) {
        DrawPieces(r, img, f, ft, blend, alpha, dst.x, dst.y);
        return;
    }
    SDL_RenderCopyExF(r, t, nullptr, &dst, st.rotation, &centre, SDL_RendererFlip(flip));
}

// ---- pixel access -------------------------------------------------------------

TPixmap LockImage(const TImage& image, int frame, int read, int write)
{
    (void)read;   // the CPU copy is always readable
    TPixmap p;
    if (!ValidFrame(image, frame))
        return p;
    ImageFrame& f = image->frames[frame];
    if (write)
        f.lock_write = true;
    p.width = image->width;
    p.height = image->height;
    p.pitch = image->width * 4;
    p.pixels = f.rgba.data();
    return p;
}

void UnlockImage(const TImage& image, int frame)
{
    if (!ValidFrame(image, frame))
        return;
    ImageFrame& f = image->frames[frame];
    if (!f.lock_write)
        return;
    f.lock_write = false;
    f.present = true;
    f.mask_valid = false;
    f.cover_valid = false;
    for (FrameTexture& ft : f.tex)
        if (ft.texture && ft.gen == I_TextureGeneration() && I_Renderer())
            SDL_UpdateTexture(ft.texture, nullptr, f.rgba.data(), image->width * 4);
}

void Paste(TPixmap& target, const TPixmap& source, int x, int y)
{
    if (!target.pixels || !source.pixels)
        return;
    // Clip the source rectangle [x, x + sw) x [y, y + sh) to the target.
    long long x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
    long long x1 = (long long)x + source.width, y1 = (long long)y + source.height;
    if (x1 > target.width)
        x1 = target.width;
    if (y1 > target.height)
        y1 = target.height;
    if (x0 >= x1 || y0 >= y1)
        return;
    size_t bytes = size_t(x1 - x0) * 4;
    auto row = [&](long long ty) {
        const uint8_t* src = source.pixels + (ty - y) * source.pitch + (x0 - x) * 4;
        uint8_t* dst = target.pixels + ty * target.pitch + x0 * 4;
        std::memmove(dst, src, bytes);
    };
    // A buffer pasted onto itself further down is copied from the bottom up,
    // so no row is overwritten before it is read.
    if (target.pixels == source.pixels && y > 0) {
        for (long long ty = y1 - 1; ty >= y0; --ty)
            row(ty);
    } else {
        for (long long ty = y0; ty < y1; ++ty)
            row(ty);
    }
}
