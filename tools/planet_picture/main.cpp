// Writes the planet picture to the file named by the only argument: a baseline
// JFIF JPEG with full-resolution chroma and a bare 1:1 pixel aspect.

#include "scene.h"

#include <cstdio>
#include <jpeglib.h>
#include <string>

namespace {

constexpr int kQuality = 92;

bool writeJpeg(const char* path, const planet::Picture& picture)
{
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr); // errors exit the tool, which fails the build step
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(picture.width);
    cinfo.image_height = JDIMENSION(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    // The stars and the crescent's edge are single pixels: keep every chroma sample.
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 0; // no physical size, only the aspect
    cinfo.X_density = 1;
    cinfo.Y_density = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::size_t offset = std::size_t(cinfo.next_scanline) * cinfo.image_width * 3;
        JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + offset);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    // Written aside and renamed, so that a failed run never leaves a truncated picture behind.
    const std::string target = argv[1];
    const std::string partial = target + ".partial";
    if (!writeJpeg(partial.c_str(), planet::render())) {
        std::fprintf(stderr, "cannot write %s\n", partial.c_str());
        return 1;
    }
    if (std::rename(partial.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "cannot rename %s\n", partial.c_str());
        return 1;
    }
    return 0;
}
