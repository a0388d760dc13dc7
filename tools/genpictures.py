#!/usr/bin/env -S /usr/bin/python3
"""Draw every picture Quelbrin shows and write it into assets/.

Usage (from anywhere):

    /usr/bin/python3 tools/genpictures.py [FOLDER]

Needs Debian's python3-pil (Pillow) and the fonts-dejavu-core,
fonts-dejavu-extra and fonts-liberation packages. FOLDER, when given, receives the pictures instead
of assets/ (`make pictures-check` draws them there and compares). Every
picture is drawn from code with fixed random seeds, so two runs write
byte-identical files.
"""

import math
import os
import random
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageMath, ImageOps

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "assets")

LANCZOS = Image.Resampling.LANCZOS
BICUBIC = Image.Resampling.BICUBIC
BILINEAR = Image.Resampling.BILINEAR
NEAREST = Image.Resampling.NEAREST

_DV = "/usr/share/fonts/truetype/dejavu/"
_LB = "/usr/share/fonts/truetype/liberation/"
FONTS = {
    "sans": _DV + "DejaVuSans.ttf",
    "sansb": _DV + "DejaVuSans-Bold.ttf",
    "sansc": _DV + "DejaVuSansCondensed.ttf",
    "sanscb": _DV + "DejaVuSansCondensed-Bold.ttf",
    "mono": _DV + "DejaVuSansMono.ttf",
    "monob": _DV + "DejaVuSansMono-Bold.ttf",
    "serifb": _LB + "LiberationSerif-Bold.ttf",
    "serifbi": _LB + "LiberationSerif-BoldItalic.ttf",
    "serif": _LB + "LiberationSerif-Regular.ttf",
    "lsansb": _LB + "LiberationSans-Bold.ttf",
    "lsans": _LB + "LiberationSans-Regular.ttf",
    "narrow": _LB + "LiberationSansNarrow-Regular.ttf",
    "narrowb": _LB + "LiberationSansNarrow-Bold.ttf",
}
_font_cache = {}


def font(key, size):
    size = max(1, int(round(size)))
    if (key, size) not in _font_cache:
        _font_cache[(key, size)] = ImageFont.truetype(FONTS[key], size)
    return _font_cache[(key, size)]


# ---------------------------------------------------------------- helpers

def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def ramp_luts(stops):
    """Three 256-entry tables that map a grey level onto colour stops."""
    luts = ([], [], [])
    for i in range(256):
        t = i / 255.0
        j = 0
        while j < len(stops) - 2 and t > stops[j + 1][0]:
            j += 1
        p0, c0 = stops[j]
        p1, c1 = stops[j + 1]
        u = 0.0 if p1 == p0 else min(1.0, max(0.0, (t - p0) / (p1 - p0)))
        c = mix(c0, c1, u)
        for ch in range(3):
            luts[ch].append(c[ch])
    return luts


def colormap(gray, stops):
    r, g, b = ramp_luts(stops)
    return Image.merge("RGB", (gray.point(r), gray.point(g), gray.point(b)))


def level_map(gray, stops):
    """Map a grey image through (position, level) stops onto another grey image."""
    return colormap(gray, [(p, (v, v, v)) for p, v in stops]).getchannel(0)


def vramp(size):
    """Grey image running 0..255 from top to bottom."""
    return Image.linear_gradient("L").resize(size, BILINEAR)


def vgradient(size, stops):
    return colormap(vramp(size), stops)


def hgradient(size, stops):
    return colormap(Image.linear_gradient("L").transpose(Image.Transpose.TRANSPOSE).resize(size, BILINEAR), stops)


def coords(size):
    """Float images holding each pixel's x and y."""
    w, h = size
    xs = Image.new("F", (w, 1))
    xs.putdata(list(range(w)))
    ys = Image.new("F", (1, h))
    ys.putdata(list(range(h)))
    return xs.resize(size, NEAREST), ys.resize(size, NEAREST)


def radial_map(size, center, rx, ry=None):
    """Grey distance map: 0 at center, 255 on the ellipse rx/ry and beyond."""
    ry = rx if ry is None else ry
    x, y = coords(size)
    return ImageMath.eval(
        'convert(min((((a - cx) * sx) ** 2 + ((b - cy) * sy) ** 2) ** 0.5 * 255, 255), "L")',
        a=x, b=y, cx=float(center[0]), cy=float(center[1]), sx=1.0 / rx, sy=1.0 / ry)


def noise(rng, size):
    return Image.frombytes("L", size, rng.randbytes(size[0] * size[1]))


def smooth_noise(rng, size, cell):
    w, h = size
    small = noise(rng, (max(2, int(w / cell) + 2), max(2, int(h / cell) + 2)))
    big = small.resize((w + 2 * int(cell), h + 2 * int(cell)), BICUBIC)
    big = big.crop((int(cell), int(cell), int(cell) + w, int(cell) + h))
    return ImageOps.autocontrast(big, cutoff=1)


def fractal_noise(rng, size, cells, weights=None):
    weights = weights or [0.5 ** i for i in range(len(cells))]
    acc = smooth_noise(rng, size, cells[0])
    total = weights[0]
    for c, wgt in zip(cells[1:], weights[1:]):
        total += wgt
        acc = Image.blend(acc, smooth_noise(rng, size, c), wgt / total)
    return ImageOps.autocontrast(acc, cutoff=0.5)


def scale_l(gray, s):
    return gray.point(lambda v: int(min(255, v * s)))


def tint(gray, color, s=1.0):
    """Coloured light of a grey mask, for adding glows."""
    return Image.merge("RGB", [gray.point(lambda v, c=c: int(min(255, v * c / 255 * s)))
                               for c in color])


def shift(img, dx, dy, fill=0):
    out = Image.new(img.mode, img.size, fill)
    out.paste(img, (int(dx), int(dy)))
    return out


def aa_mask(size, k, drawfn):
    """Antialiased grey mask: draw at k times the size, then shrink."""
    big = Image.new("L", (size[0] * k, size[1] * k), 0)
    drawfn(ImageDraw.Draw(big), k)
    return big.resize(size, LANCZOS)


def fill_layer(base, color, mask):
    """Paint a flat colour over an RGB image through a mask."""
    base.paste(Image.new("RGB", base.size, color), (0, 0), mask)


def paste_shadowed(base, layer, pos, offset=(4, 5), blur=4, opacity=0.5, color=(0, 0, 0)):
    """Paste an RGBA layer on an RGB base with a soft drop shadow."""
    pad = int(blur * 3) + 2
    a = layer.getchannel("A")
    sh = Image.new("L", (layer.width + 2 * pad, layer.height + 2 * pad), 0)
    sh.paste(a, (pad, pad))
    sh = sh.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: int(v * opacity))
    base.paste(Image.new("RGB", sh.size, color),
               (int(pos[0]) - pad + offset[0], int(pos[1]) - pad + offset[1]), sh)
    base.paste(layer, (int(pos[0]), int(pos[1])), layer)


def over(base, layer, pos=(0, 0)):
    """Alpha-composite an RGBA layer onto an RGBA base at any position."""
    x, y = int(pos[0]), int(pos[1])
    sx, sy = max(0, -x), max(0, -y)
    if sx >= layer.width or sy >= layer.height:
        return
    base.alpha_composite(layer, (max(0, x), max(0, y)), (sx, sy))


def text_box(draw, s, f, **kw):
    return draw.textbbox((0, 0), s, font=f, **kw)


def text_center(draw, xy, s, f, fill, exact=True, **kw):
    """Draw text with its ink box centred on xy (rounded to whole pixels for crisp hinting)."""
    l, t, r, b = text_box(draw, s, f, **kw)
    x = xy[0] - (l + r) / 2.0
    y = xy[1] - (t + b) / 2.0
    if exact:
        x, y = round(x), round(y)
    draw.text((x, y), s, font=f, fill=fill, **kw)


def rounded_mask(size, box, radius, k=4):
    return aa_mask(size, k, lambda d, s: d.rounded_rectangle(
        [box[0] * s, box[1] * s, box[2] * s - 1, box[3] * s - 1], radius=radius * s, fill=255))


def ellipse_mask(size, box, k=4):
    return aa_mask(size, k, lambda d, s: d.ellipse(
        [box[0] * s, box[1] * s, box[2] * s - 1, box[3] * s - 1], fill=255))


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hwave(img, amp, period, phase=0.0, step=2, pad=None):
    """Shift thin horizontal strips sideways (ripples); amp may be a function of y."""
    w, h = img.size
    pad = pad or int(max(amp(y) if callable(amp) else amp for y in (0, h)) + 4)
    src = img.resize((w + 2 * pad, h), BILINEAR)
    mesh = []
    for y in range(0, h, step):
        y1 = min(h, y + step)
        a0 = amp(y) if callable(amp) else amp
        a1 = amp(y1) if callable(amp) else amp
        d0 = a0 * math.sin(y / period + phase)
        d1 = a1 * math.sin(y1 / period + phase)
        mesh.append(((0, y, w, y1),
                     (pad + d0, y, pad + d1, y1, pad + w + d1, y1, pad + w + d0, y)))
    return src.transform((w, h), Image.MESH, mesh, BILINEAR)


# ---------------------------------------------------------------- writers

def out_path(name):
    return os.path.join(OUT, name)


def save_jpeg(img, name, quality=90, sharp_text=False):
    img.convert("RGB").save(out_path(name), "JPEG", quality=quality,
                            subsampling=0 if sharp_text else 2, optimize=False)


def save_gif(name, frames, duration, transparent=False, matte=(255, 255, 255), dither=True):
    """Write an animated (or single) GIF with one shared palette.

    With transparent=True, palette index 255 is kept for the clear ground;
    soft edges are first flattened onto the matte colour.
    """
    rgbs, masks = [], []
    for f in frames:
        f = f.convert("RGBA")
        flat = Image.new("RGB", f.size, matte)
        flat.paste(f, (0, 0), f)
        rgbs.append(flat)
        masks.append(f.getchannel("A").point(lambda v: 255 if v >= 128 else 0))
    w, h = rgbs[0].size
    sheet = Image.new("RGB", (w, h * len(rgbs)), matte)
    for i, f in enumerate(rgbs):
        if transparent:
            sheet.paste(f, (0, i * h), masks[i])
        else:
            sheet.paste(f, (0, i * h))
    ncol = 255 if transparent else 256
    pal = sheet.quantize(ncol, method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.NONE).getpalette()[:ncol * 3]
    pal += pal[0:3] * (256 - len(pal) // 3)
    ref = Image.new("P", (1, 1))
    ref.putpalette(pal)
    dmode = Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE
    out = []
    for f, m in zip(rgbs, masks):
        idx = Image.frombytes("L", f.size, f.quantize(palette=ref, dither=dmode).tobytes())
        if transparent:
            idx = idx.point(lambda v: 0 if v == 255 else v)
            idx.paste(255, (0, 0), ImageOps.invert(m))
        p = Image.frombytes("P", f.size, idx.tobytes())
        p.putpalette(pal)
        out.append(p)
    kw = dict(save_all=True, append_images=out[1:], loop=0, duration=duration, optimize=False)
    if transparent:
        kw.update(transparency=255, disposal=2)
    out[0].save(out_path(name), "GIF", **kw)
    check = Image.open(out_path(name))
    if getattr(check, "n_frames", 1) != len(frames):
        raise RuntimeError("%s: %d frames written, %d wanted"
                           % (name, check.n_frames, len(frames)))


# ---------------------------------------------------------------- icon

def make_icon():
    GREEN, WHITE, RED = (0, 112, 66), (255, 255, 255), (206, 24, 40)
    WREATH, BROWN, LIGHT_BROWN, OUTLINE = (30, 130, 50), (132, 82, 36), (176, 122, 62), (45, 45, 45)

    def flag(n):
        k = 8
        line = 1
        if n == 32:
            top, bot, cuts, er = 4, 28, (0, 11, 21, 32), 2.9
        elif n == 16:
            top, bot, cuts, er = 2, 14, (0, 5, 11, 16), 1.7
        else:
            # The 32-pixel drawing scaled, its stripes cut on whole pixels and its edge kept
            # about as heavy.
            top, bot, er = n // 8, n * 7 // 8, n * 2.9 / 32
            cuts = (0, round(n * 11 / 32), round(n * 21 / 32), n)
            line = max(1, round(n / 40))
        S = n * k
        im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        d = ImageDraw.Draw(im)
        cols = [GREEN, WHITE, RED]
        for i in range(3):
            d.rectangle([cuts[i] * k, top * k, cuts[i + 1] * k - 1, bot * k - 1], fill=cols[i] + (255,))
        cx = (cuts[1] + cuts[2]) / 2.0 * k
        cy = (top + bot) / 2.0 * k
        r = er * k
        wr = r * 1.32
        d.arc([cx - wr, cy - wr, cx + wr, cy + wr], 15, 165, fill=WREATH + (255,),
              width=int(r * 0.42))
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=BROWN + (255,))
        d.ellipse([cx - r * 0.45, cy - r * 0.7, cx + r * 0.25, cy - r * 0.05], fill=LIGHT_BROWN + (255,))
        d.rectangle([0, top * k, S - 1, bot * k - 1], outline=OUTLINE + (255,), width=line * k)
        small = im.resize((n, n), LANCZOS)
        return small

    # The drawing's own inks and the halves between those that meet: a classic 16-colour icon.
    inks = [GREEN, WHITE, RED, WREATH, BROWN, LIGHT_BROWN, OUTLINE]
    meets = [(GREEN, WHITE), (WHITE, RED), (OUTLINE, GREEN), (OUTLINE, WHITE), (OUTLINE, RED),
             (BROWN, WHITE), (WREATH, WHITE), (LIGHT_BROWN, BROWN)]
    palette = [(0, 0, 0)] + inks + [mix(a, b, 0.5) for a, b in meets]
    big, small = in_16_colours(flag(32), palette), in_16_colours(flag(16), palette)
    big[0].save(out_path("icon-32.png"), "PNG")
    small[0].save(out_path("icon-16.png"), "PNG")
    with open(out_path("icon.ico"), "wb") as f:
        f.write(classic_ico([big, small]))
    # The desktop's larger sizes (menus, docks, doubled screens) in full colour.
    for n in (48, 64, 128):
        flag(n).save(out_path("icon-%d.png" % n), "PNG")


def in_16_colours(img, palette):
    """The picture as a classic icon image over a 16-colour palette whose entry 0 is the black
    under the mask: each opaque pixel takes the nearest of the other 15. Returns the picture as
    it shows, the palette, each pixel's index and each pixel's mask bit (1: see-through)."""
    w, h = img.size
    indices, mask, shown = [], [], []
    for r, g, b, a in img.getdata():
        if a < 128:
            indices.append(0)
            mask.append(1)
            shown.append((0, 0, 0, 0))
            continue
        i = min(range(1, 16), key=lambda k: (sum((c - p) ** 2 for c, p in
                                                  zip((r, g, b), palette[k])), k))
        indices.append(i)
        mask.append(0)
        shown.append(palette[i] + (255,))
    out = Image.new("RGBA", (w, h))
    out.putdata(shown)
    return out, palette, indices, mask


def classic_ico(images):
    """ICO bytes in which every image is 4 bits per pixel: its header, its 16-colour palette,
    the colour bitmap and the AND mask, both bottom-up with rows padded to 4 bytes."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for shown, palette, indices, mask in images:
        w, h = shown.size
        xor_row, and_row = (w * 4 + 31) // 32 * 4, (w + 31) // 32 * 4
        xor, andm = bytearray(), bytearray()
        for y in reversed(range(h)):
            row, mrow = bytearray(xor_row), bytearray(and_row)
            for x in range(w):
                row[x // 2] |= indices[y * w + x] << (0 if x % 2 else 4)
                if mask[y * w + x]:
                    mrow[x // 8] |= 0x80 >> (x % 8)
            xor += row
            andm += mrow
        header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0, len(xor) + len(andm),
                             0, 0, 0, 0)
        colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
        blob = header + colours + bytes(xor) + bytes(andm)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


# ---------------------------------------------------------------- enter

def draw_screw(img, cx, cy, r):
    d = int(2 * r) + 2
    face = colormap(radial_map((d, d), (d * 0.36, d * 0.34), d * 0.8),
                    [(0, (250, 250, 252)), (0.45, (175, 177, 182)), (1, (70, 72, 78))])
    dr = ImageDraw.Draw(face)
    a = math.radians(35)
    ox, oy = math.cos(a) * r * 0.75, math.sin(a) * r * 0.75
    c = d / 2.0
    dr.line([c - ox, c - oy, c + ox, c + oy], fill=(55, 56, 60), width=max(1, int(r * 0.32)))
    dr.line([c - ox + 1, c - oy + 2, c + ox + 1, c + oy + 2], fill=(225, 226, 230), width=max(1, int(r * 0.14)))
    m = Image.new("L", (d, d), 0)
    ImageDraw.Draw(m).ellipse([1, 1, d - 2, d - 2], fill=255)
    ring = Image.new("L", (d, d), 0)
    ImageDraw.Draw(ring).ellipse([1, 1, d - 2, d - 2], outline=255, width=max(1, int(r * 0.16)))
    face.paste((60, 62, 66), (0, 0), ring)
    img.paste(face, (int(cx - c), int(cy - c)), m)


def make_enter():
    W, H, k = 130, 40, 4
    rng = random.Random(1002)
    S = (W * k, H * k)
    mask_big = Image.new("L", S, 0)
    ImageDraw.Draw(mask_big).rounded_rectangle([k, k, S[0] - k - 1, S[1] - k - 1], radius=8 * k, fill=255)
    # brushed metal: long horizontal streaks over a soft top-to-bottom falloff
    streak = ImageOps.autocontrast(noise(rng, (S[0] // 70, S[1])).resize(S, BICUBIC))
    fine = noise(rng, (S[0] // 10, S[1])).resize(S, BILINEAR)
    grad = level_map(vramp(S), [(0, 222), (0.45, 186), (0.55, 176), (1, 150)])
    metal = Image.blend(grad, streak, 0.16)
    metal = Image.blend(metal, fine, 0.07)
    rgb = colormap(metal, [(0, (28, 30, 36)), (1, (255, 255, 255))])
    bev = 2 * k
    hl = ImageChops.subtract(mask_big, shift(mask_big, bev, bev)).filter(ImageFilter.GaussianBlur(k))
    dk = ImageChops.subtract(mask_big, shift(mask_big, -bev, -bev)).filter(ImageFilter.GaussianBlur(k))
    fill_layer(rgb, (255, 255, 255), scale_l(hl, 0.75))
    fill_layer(rgb, (20, 20, 26), scale_l(dk, 0.6))
    d = ImageDraw.Draw(rgb)
    ins = 5 * k
    d.rounded_rectangle([ins, ins, S[0] - ins, S[1] - ins], radius=5 * k, outline=(238, 240, 244), width=k)
    d.rounded_rectangle([ins - k, ins - k, S[0] - ins - k, S[1] - ins - k], radius=5 * k,
                        outline=(96, 98, 106), width=k)
    d.rounded_rectangle([k, k, S[0] - k - 1, S[1] - k - 1], radius=8 * k, outline=(70, 72, 78), width=k)
    for sx, sy in ((8.5, 9), (W - 8.5, 9), (8.5, H - 9), (W - 8.5, H - 9)):
        draw_screw(rgb, sx * k, sy * k, 3.4 * k)
    base = rgb.resize((W, H), LANCZOS)
    alpha = mask_big.resize((W, H), LANCZOS)

    f = font("sansb", 20)
    txt = Image.new("L", (W, H), 0)
    text_center(ImageDraw.Draw(txt), (W / 2.0, H / 2.0), "ENTER", f, 255)
    shadow = shift(txt, 1, 1).filter(ImageFilter.GaussianBlur(0.7))

    frames = []
    for i in range(8):
        fr = base.copy()
        if i > 0:
            gx = -18 + (i - 1) * 27
            g = Image.new("L", (W, H), 0)
            ImageDraw.Draw(g).polygon([(gx, H), (gx + 12, 0), (gx + 26, 0), (gx + 14, H)], fill=200)
            g = ImageChops.multiply(g.filter(ImageFilter.GaussianBlur(3)), alpha)
            fill_layer(fr, (255, 255, 255), g)
        fill_layer(fr, (25, 26, 30), scale_l(shadow, 0.95))
        fill_layer(fr, (255, 255, 255), txt)
        rgba = fr.convert("RGBA")
        rgba.putalpha(alpha)
        frames.append(rgba)
    # corners are flattened onto the pale blue-grey of the screens behind the plate
    save_gif("enter.gif", frames, [1200] + [70] * 7, matte=(214, 222, 234))


# ---------------------------------------------------------------- exit

def make_exit():
    W, H, k = 82, 40, 4
    tube_big = Image.new("L", (W * k, H * k), 0)
    d = ImageDraw.Draw(tube_big)
    text_center(d, (W * k / 2.0, H * k / 2.0 + k), "EXIT", font("sanscb", 23 * k), 255, exact=False)
    d.rounded_rectangle([3 * k, 3 * k, W * k - 3 * k, H * k - 3 * k], radius=6 * k, outline=255,
                        width=int(1.4 * k))
    tube = tube_big.resize((W, H), LANCZOS)
    core = tube.filter(ImageFilter.MinFilter(3))
    glow_s = tube.filter(ImageFilter.GaussianBlur(1.8))
    glow_w = tube.filter(ImageFilter.GaussianBlur(5))
    levels = [1.0, 0.9, 0.96, 0.5, 0.97, 0.83, 0.93, 0.68, 0.99, 0.87]
    frames = []
    for i, lv in enumerate(levels):
        img = Image.new("RGB", (W, H), (0, 0, 0))
        img = ImageChops.add(img, tint(glow_w, (20, 90, 255), 1.3 * lv))
        img = ImageChops.add(img, tint(glow_s, (50, 160, 255), 1.2 * lv))
        img = ImageChops.add(img, tint(tube, (110, 205, 255), 0.5 + 0.5 * lv))
        img = ImageChops.add(img, tint(core, (200, 245, 255), 0.25 + 0.75 * lv))
        frames.append(img)
    save_gif("exit.gif", frames, [900, 60, 120, 50, 700, 80, 160, 60, 500, 90], dither=False)


# ---------------------------------------------------------------- credits

def make_credits():
    W, H = 84, 28
    img = Image.new("RGB", (W, H), (255, 255, 255))
    text_center(ImageDraw.Draw(img), (W / 2.0, H / 2.0), "Credits", font("serifbi", 20), (18, 36, 120))
    save_jpeg(img, "credits.jpg", quality=92, sharp_text=True)


# ---------------------------------------------------------------- collage

METALS = {
    "gold": [(0, (255, 246, 196)), (0.3, (236, 196, 96)), (0.7, (176, 126, 42)), (1, (96, 62, 18))],
    "silver": [(0, (255, 255, 255)), (0.3, (214, 216, 222)), (0.7, (142, 145, 154)), (1, (78, 80, 88))],
    "copper": [(0, (255, 214, 180)), (0.3, (214, 130, 80)), (0.7, (150, 80, 44)), (1, (80, 40, 20))],
}


def coin_face(r, metal, label, rng):
    """Round coin face seen from above, RGBA of size 2r."""
    D = int(2 * r)
    st = METALS[metal]
    face = colormap(radial_map((D, D), (D * 0.34, D * 0.3), D * 1.0), st)
    d = ImageDraw.Draw(face)
    d.ellipse([D * 0.09, D * 0.09, D * 0.91, D * 0.91], outline=st[3][1], width=max(1, int(r * 0.05)))
    d.ellipse([D * 0.12, D * 0.12, D * 0.88, D * 0.88], outline=st[0][1], width=max(1, int(r * 0.03)))
    for i in range(40):
        a = i * math.pi / 20
        x, y = r + math.cos(a) * r * 0.8, r + math.sin(a) * r * 0.8
        s = r * 0.025
        d.ellipse([x - s, y - s, x + s, y + s], fill=st[2][1])
    f = font("serifb", r * 0.85)
    text_center(d, (r + r * 0.05, r + r * 0.06), label, f, st[3][1], exact=False)
    text_center(d, (r - r * 0.03, r - r * 0.03), label, f, st[0][1], exact=False)
    text_center(d, (r, r), label, f, st[1][1], exact=False)
    d.ellipse([0, 0, D - 1, D - 1], outline=st[3][1], width=max(1, int(r * 0.04)))
    m = Image.new("L", (D, D), 0)
    ImageDraw.Draw(m).ellipse([0, 0, D - 1, D - 1], fill=255)
    # soft glint on the upper left
    glint = radial_map((D, D), (D * 0.3, D * 0.26), D * 0.28, D * 0.18).point(lambda v: max(0, 170 - v))
    face.paste((255, 255, 255), (0, 0), ImageChops.multiply(glint, m))
    face.putalpha(m)
    return face


def coin_tilted(r, metal, label, rng, tilt=0.8, thick=None):
    """Coin lying on a table seen at an angle: squashed face over its edge."""
    face = coin_face(r, metal, label, rng)
    D = face.width
    fh = max(2, int(D * tilt))
    thick = int(r * 0.16) if thick is None else thick
    out = Image.new("RGBA", (D, fh + thick), (0, 0, 0, 0))
    edge = hgradient((D, fh + thick), [(0, METALS[metal][3][1]), (0.3, METALS[metal][1][1]),
                                      (1, METALS[metal][3][1])])
    em = Image.new("L", (D, fh + thick), 0)
    ImageDraw.Draw(em).ellipse([0, thick, D - 1, fh + thick - 1], fill=255)
    ImageDraw.Draw(em).rectangle([0, fh // 2, D - 1, fh // 2 + thick], fill=255)
    out.paste(edge, (0, 0), em)
    sq = face.resize((D, fh), LANCZOS)
    out.alpha_composite(sq, (0, 0))
    return out


def coin_stack(rx, ry, th, n, metal, label, rng):
    """Cylinder of n coins (RGBA)."""
    st = METALS[metal]
    hgt = n * th
    W, H = int(2 * rx), int(hgt + 2 * ry) + 2
    side = hgradient((W, H), [(0, st[3][1]), (0.28, st[0][1]), (0.5, st[1][1]), (0.85, st[2][1]),
                              (1, st[3][1])])
    m = Image.new("L", (W, H), 0)
    dm = ImageDraw.Draw(m)
    dm.rectangle([0, ry, W - 1, ry + hgt], fill=255)
    dm.ellipse([0, hgt, W - 1, hgt + 2 * ry], fill=255)
    ds = ImageDraw.Draw(side)
    for i in range(1, n + 1):
        y = i * th
        jitter = rng.uniform(-1, 1)
        ds.arc([0, y + jitter, W - 1, y + 2 * ry + jitter], 0, 180, fill=st[3][1], width=max(1, int(th * 0.22)))
        for x in range(3, W - 3, max(3, int(rx * 0.09))):
            # milled edge ridges, fading towards the rims
            ds.line([x, y + ry - th + 2, x, y + ry - 1], fill=mix(st[2][1], st[3][1], 0.4), width=1)
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    out.paste(side, (0, 0), m)
    top = coin_face(rx, metal, label, rng).resize((W, int(2 * ry)), LANCZOS)
    out.alpha_composite(top, (0, 0))
    return out


def photo_frame(img, border):
    """White print border around a 'photograph'."""
    w, h = img.size
    out = Image.new("RGB", (w + 2 * border, h + 2 * border), (250, 250, 246))
    out.paste(img, (border, border))
    ImageDraw.Draw(out).rectangle([0, 0, out.width - 1, out.height - 1], outline=(205, 205, 200))
    return out


def grain(img, rng, amount=0.06):
    n = noise(rng, img.size).filter(ImageFilter.GaussianBlur(0.6))
    n = ImageOps.autocontrast(n)
    return Image.blend(img, Image.merge("RGB", (n, n, n)), amount)


def collage_coins(size, rng):
    w, h = size
    bg = colormap(radial_map(size, (w * 0.45, h * 0.4), w * 0.75, h * 0.85),
                  [(0, (64, 74, 98)), (0.7, (34, 38, 54)), (1, (16, 18, 26))])
    bg = grain(bg, rng, 0.1)
    coins = [(0.2, 0.32, 0.19, "gold", "50"), (0.5, 0.22, 0.15, "silver", "10"),
             (0.78, 0.35, 0.2, "gold", "1"), (0.36, 0.68, 0.22, "silver", "25"),
             (0.66, 0.72, 0.17, "copper", "5"), (0.9, 0.78, 0.14, "silver", "2"),
             (0.08, 0.8, 0.15, "gold", "5"), (0.56, 0.46, 0.13, "gold", "20")]
    for fx, fy, fr, metal, lab in coins:
        r = fr * h
        c = coin_tilted(r, metal, lab, rng, tilt=rng.uniform(0.72, 0.9))
        paste_shadowed(bg, c, (fx * w - r, fy * h - r * 0.8), offset=(int(r * 0.12), int(r * 0.2)),
                       blur=r * 0.12, opacity=0.7)
    return bg


def collage_stacks(size, rng):
    w, h = size
    bg = vgradient(size, [(0, (196, 210, 226)), (0.62, (150, 168, 190)), (0.63, (120, 108, 96)),
                          (1, (86, 74, 62))])
    d = ImageDraw.Draw(bg)
    for i in range(9):
        # out-of-focus lights behind the stacks
        x, y, r = rng.uniform(0, w), rng.uniform(0, h * 0.5), rng.uniform(h * 0.05, h * 0.12)
        d.ellipse([x - r, y - r, x + r, y + r], fill=(230, 236, 244))
    bg = bg.filter(ImageFilter.GaussianBlur(h * 0.02))
    bg = grain(bg, rng, 0.06)
    rx, ry, th = w * 0.11, w * 0.035, h * 0.045
    for j, n in enumerate((4, 7, 10, 13)):
        st = coin_stack(rx, ry, th, n, "gold", "1", rng)
        x = w * (0.17 + j * 0.22) - rx
        y = h * 0.86 - st.height + ry
        paste_shadowed(bg, st, (x, y), offset=(int(rx * 0.4), int(ry * 0.3)), blur=rx * 0.15, opacity=0.55)
    return bg


def collage_calculator(size, rng):
    w, h = size
    bg = vgradient(size, [(0, (74, 78, 88)), (1, (34, 36, 42))])
    bg = grain(bg, rng, 0.05)
    d = ImageDraw.Draw(bg)
    lcd = [w * 0.06, h * 0.05, w * 0.94, h * 0.22]
    d.rounded_rectangle(lcd, radius=h * 0.02, fill=(22, 24, 28))
    inner = [lcd[0] + w * 0.02, lcd[1] + h * 0.015, lcd[2] - w * 0.02, lcd[3] - h * 0.015]
    lcdimg = vgradient((int(inner[2] - inner[0]), int(inner[3] - inner[1])),
                       [(0, (186, 198, 170)), (1, (150, 164, 136))])
    dl = ImageDraw.Draw(lcdimg)
    fl = font("monob", lcdimg.height * 0.78)
    s = "8.452,17"
    l, t, r, b = text_box(dl, s, fl)
    dl.text((lcdimg.width - r - lcdimg.width * 0.04 + 2, (lcdimg.height - (b + t)) / 2 + 2), s, font=fl, fill=(140, 152, 126))
    dl.text((lcdimg.width - r - lcdimg.width * 0.04, (lcdimg.height - (b + t)) / 2), s, font=fl, fill=(30, 38, 30))
    bg.paste(lcdimg, (int(inner[0]), int(inner[1])))
    keys = [["C", "%", "\u221a", "\u00f7"], ["7", "8", "9", "\u00d7"], ["4", "5", "6", "\u2212"],
            ["1", "2", "3", "+"], ["0", "00", ".", "="]]
    top = h * 0.27
    kw = (w * 0.88) / 4
    kh = (h * 0.7) / 5
    fk = font("sansb", kh * 0.48)
    for ry_, row in enumerate(keys):
        for cx_, lab in enumerate(row):
            x0 = w * 0.06 + cx_ * kw + kw * 0.07
            y0 = top + ry_ * kh + kh * 0.08
            x1, y1 = x0 + kw * 0.86, y0 + kh * 0.8
            if lab == "=":
                cols = [(0, (255, 178, 92)), (1, (214, 104, 24))]
                ink = (255, 255, 255)
            elif lab == "C":
                cols = [(0, (240, 112, 100)), (1, (176, 36, 30))]
                ink = (255, 255, 255)
            elif cx_ == 3 or ry_ == 0:
                cols = [(0, (120, 124, 134)), (1, (70, 72, 80))]
                ink = (250, 250, 250)
            else:
                cols = [(0, (250, 250, 248)), (1, (196, 198, 200))]
                ink = (30, 32, 36)
            d.rounded_rectangle([x0, y0 + kh * 0.06, x1, y1 + kh * 0.06], radius=kh * 0.14, fill=(14, 14, 18))
            key = vgradient((int(x1 - x0), int(y1 - y0)), cols)
            km = Image.new("L", key.size, 0)
            ImageDraw.Draw(km).rounded_rectangle([0, 0, key.width - 1, key.height - 1], radius=kh * 0.14, fill=255)
            dk = ImageDraw.Draw(key)
            dk.line([kh * 0.12, 2, key.width - kh * 0.12, 2], fill=mix(cols[0][1], (255, 255, 255), 0.6), width=2)
            text_center(dk, (key.width / 2.0, key.height / 2.0), lab, fk, ink, exact=False)
            bg.paste(key, (int(x0), int(y0)), km)
    # light falling from the top left, as in a desk photo
    light = radial_map(size, (w * 0.2, h * 0.1), w * 1.2, h * 1.2).point(lambda v: int((255 - v) * 0.25))
    fill_layer(bg, (255, 250, 235), light)
    return bg


def collage_paper(size, rng):
    w, h = size
    bg = vgradient(size, [(0, (120, 92, 66)), (1, (84, 62, 44))])
    wood = smooth_noise(rng, (w // 2, h * 3), 6).resize((w, h), BILINEAR)
    bg = Image.blend(bg, colormap(wood, [(0, (70, 50, 34)), (1, (150, 116, 84))]), 0.5)
    # sheet underneath, printed with rows of small type
    under = Image.new("RGB", (int(w * 0.7), int(h * 0.8)), (238, 238, 232))
    du = ImageDraw.Draw(under)
    yy = under.height * 0.08
    while yy < under.height * 0.92:
        x = under.width * 0.1
        while x < under.width * 0.9:
            ln = under.width * rng.uniform(0.06, 0.16)
            du.line([x, yy, min(x + ln, under.width * 0.9), yy], fill=(150, 150, 156), width=2)
            x += ln + under.width * 0.03
        yy += under.height * 0.045
    u = under.convert("RGBA").rotate(-8, BICUBIC, expand=True)
    paste_shadowed(bg, u, (w * 0.34, h * 0.02), offset=(4, 6), blur=5, opacity=0.5)
    # main sheet with columns of figures
    sheet = Image.new("RGB", (int(w * 0.86), int(h * 0.92)), (250, 249, 243))
    ds = ImageDraw.Draw(sheet)
    fh = font("sansb", sheet.height * 0.048)
    fm = font("mono", sheet.height * 0.04)
    ds.text((sheet.width * 0.07, sheet.height * 0.04), "BALANCE GENERAL", font=fh, fill=(30, 30, 40))
    ds.line([sheet.width * 0.07, sheet.height * 0.12, sheet.width * 0.93, sheet.height * 0.12], fill=(60, 60, 70), width=2)
    y = sheet.height * 0.15
    row = 0
    while y < sheet.height * 0.92:
        vals = [rng.randint(1000, 98000) for _ in range(3)]
        txt = "%02d " % (row + 1) + "  ".join(("%6d" % v) for v in vals)
        col = (190, 30, 30) if rng.random() < 0.15 else (40, 40, 50)
        ds.text((sheet.width * 0.07, y), txt, font=fm, fill=col)
        if row % 4 == 3:
            ds.line([sheet.width * 0.07, y + sheet.height * 0.052, sheet.width * 0.93, y + sheet.height * 0.052],
                    fill=(170, 170, 175), width=1)
        y += sheet.height * 0.058
        row += 1
    # yellow highlighter over one row
    hl = Image.new("RGB", sheet.size, (255, 255, 255))
    ImageDraw.Draw(hl).rectangle([sheet.width * 0.05, sheet.height * 0.385, sheet.width * 0.8, sheet.height * 0.44],
                                 fill=(255, 238, 90))
    sheet = ImageChops.multiply(sheet, hl)
    s = sheet.convert("RGBA").rotate(4, BICUBIC, expand=True)
    paste_shadowed(bg, s, (w * 0.03, h * 0.04), offset=(5, 7), blur=6, opacity=0.55)
    # pen lying across the paper
    L, T = int(w * 0.95), int(h * 0.055)
    pen = Image.new("RGBA", (L, T), (0, 0, 0, 0))
    body = vgradient((int(L * 0.78), T), [(0, (40, 52, 110)), (0.3, (120, 140, 210)), (0.55, (30, 40, 96)),
                                          (1, (10, 14, 40))])
    pm = Image.new("L", body.size, 0)
    ImageDraw.Draw(pm).rounded_rectangle([0, 0, body.width - 1, T - 1], radius=T // 2, fill=255)
    pen.paste(body, (int(L * 0.2), 0), pm)
    metal = vgradient((int(L * 0.16), T), [(0, (120, 120, 126)), (0.3, (250, 250, 252)), (0.6, (150, 150, 156)),
                                           (1, (70, 70, 76))])
    mm = Image.new("L", metal.size, 0)
    ImageDraw.Draw(mm).polygon([(0, T * 0.45), (metal.width, T * 0.06), (metal.width, T * 0.94), (0, T * 0.55)],
                               fill=255)
    pen.paste(metal, (int(L * 0.045), 0), mm)
    ImageDraw.Draw(pen).polygon([(0, T * 0.5), (L * 0.05, T * 0.42), (L * 0.05, T * 0.58)], fill=(20, 20, 24, 255))
    clip = vgradient((int(L * 0.3), max(2, T // 3)), [(0, (250, 250, 252)), (1, (120, 120, 126))])
    pen.paste(clip, (int(L * 0.62), int(T * 0.05)))
    p = pen.rotate(28, BICUBIC, expand=True)
    paste_shadowed(bg, p, (w * 0.02, h * 0.42), offset=(8, 10), blur=5, opacity=0.5)
    return bg


def make_collage():
    W, H, k = 282, 214, 3
    rng = random.Random(1005)
    big = Image.new("RGB", (W * k, H * k))
    base = vgradient(big.size, [(0, (244, 241, 234)), (1, (222, 216, 204))])
    tex = smooth_noise(rng, big.size, 3)
    big = Image.blend(base, colormap(tex, [(0, (214, 208, 196)), (1, (250, 248, 242))]), 0.25)
    panels = [
        (collage_paper, (4, 46), (126, 152), 3),
        (collage_coins, (124, 4), (150, 94), -3),
        (collage_calculator, (166, 96), (104, 108), -5),
        (collage_stacks, (96, 132), (94, 74), 4),
    ]
    for fn, (px, py), (pw, ph), ang in panels:
        pic = fn((pw * k, ph * k), random.Random(rng.randint(0, 10 ** 9)))
        pic = photo_frame(pic, 2 * k).convert("RGBA").rotate(ang, BICUBIC, expand=True)
        paste_shadowed(big, pic, (px * k - (pic.width - (pw + 4) * k) // 2, py * k - (pic.height - (ph + 4) * k) // 2),
                       offset=(3 * k, 4 * k), blur=3 * k, opacity=0.5)
    img = big.resize((W, H), LANCZOS)
    d = ImageDraw.Draw(img)
    fhd = font("lsansb", 17)
    for i, line in enumerate(("ANALISIS", "FINANCIERO")):
        x, y = 7, 5 + i * 19
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            d.text((x + dx, y + dy), line, font=fhd, fill=(255, 255, 252))
        d.text((x + 1, y + 1), line, font=fhd, fill=(120, 40, 40))
        d.text((x, y), line, font=fhd, fill=(212, 22, 26))
    save_jpeg(img, "collage.jpg", quality=92, sharp_text=True)


# ---------------------------------------------------------------- house

def house_layer(k, W, H):
    img = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ol = (52, 18, 72, 255)
    lw = int(1.1 * k)

    def P(*pts):
        return [(x * k, y * k) for x, y in pts]
    # chimney behind the roof
    d.rectangle(P((40, 10), (46, 26)), fill=(120, 60, 150, 255), outline=ol, width=lw)
    d.rectangle(P((39, 8), (47, 11)), fill=(96, 44, 124, 255), outline=ol, width=lw)
    # walls with a shaded side
    d.rectangle(P((11, 29), (50, 58)), fill=(168, 96, 210, 255), outline=ol, width=lw)
    d.rectangle(P((40, 30), (49.5, 57.5)), fill=(146, 78, 190, 255))
    d.line(P((40, 30), (40, 57.5)), fill=(120, 60, 160, 255), width=max(1, k // 2))
    d.rectangle(P((11, 29), (50, 58)), outline=ol, width=lw)
    # roof with shingle rows
    roof = P((5, 31), (30.5, 9), (56, 31))
    d.polygon(roof, fill=(118, 42, 150, 255))
    for i, yy in enumerate((16, 21, 26)):
        half = (yy - 9) / 22.0 * 25.5
        d.line(P((30.5 - half + 1, yy), (30.5 + half - 1, yy)), fill=(92, 28, 120, 255), width=max(1, k // 2))
    d.polygon(P((30.5, 11), (10, 29), (14, 29)), fill=(150, 74, 184, 255))
    d.line(roof + [roof[0]], fill=ol, width=lw)
    # door with knob
    d.rounded_rectangle(P((17, 40), (27, 58)), radius=2 * k, fill=(86, 34, 100, 255), outline=ol, width=lw)
    d.rectangle(P((19, 43), (25, 49)), outline=(120, 60, 140, 255), width=max(1, k // 2))
    d.ellipse(P((24, 49), (26, 51)), fill=(250, 210, 80, 255))
    # window with a cross frame
    d.rectangle(P((31, 36), (45, 48)), fill=(190, 226, 255, 255), outline=ol, width=lw)
    d.polygon(P((32, 37), (37, 37), (32, 42)), fill=(240, 250, 255, 255))
    d.line(P((38, 36), (38, 48)), fill=ol, width=lw)
    d.line(P((31, 42), (45, 42)), fill=ol, width=lw)
    d.line(P((30, 49), (46, 49)), fill=ol, width=lw)
    return img


def make_house():
    W, H, k = 61, 75, 4
    layer = house_layer(k, W, H)
    frames = []
    for i in range(8):
        ph = math.sin(2 * math.pi * i / 8)
        lift = 1.0 + 1.0 * ph           # pixels above the rest height
        big = Image.new("RGBA", (W * k, H * k), (255, 255, 255, 255))
        sw = 19 - 2.2 * lift
        sh = 3.6 - 0.5 * lift
        sm = Image.new("L", big.size, 0)
        ImageDraw.Draw(sm).ellipse([(30.5 - sw) * k, (68 - sh) * k, (30.5 + sw) * k, (68 + sh) * k],
                                   fill=int(150 - 22 * lift))
        sm = sm.filter(ImageFilter.GaussianBlur(1.6 * k))
        big.paste((110, 110, 118, 255), (0, 0), sm)
        over(big, layer, (0, int(round((5 - lift) * k))))
        frames.append(big.resize((W, H), LANCZOS).convert("RGB"))
    save_gif("house.gif", frames, 110)


# ---------------------------------------------------------------- banknotes

def guilloche(d, cx, cy, R, r, p, color, width, steps=1400, scale=1.0, sq=1.0):
    """Spirograph rosette as engraved on banknotes."""
    pts = []
    turns = r / math.gcd(int(R), int(r)) if float(R).is_integer() and float(r).is_integer() else 12
    tmax = 2 * math.pi * turns
    for i in range(steps + 1):
        t = tmax * i / steps
        x = (R - r) * math.cos(t) + p * math.cos((R - r) / r * t)
        y = (R - r) * math.sin(t) - p * math.sin((R - r) / r * t)
        pts.append((cx + x * scale, cy + y * scale * sq))
    d.line(pts, fill=color, width=width, joint="curve")


def portrait(size, ink, light, rng):
    """Engraved bust inside an oval: shading turned into line engraving."""
    w, h = size
    shade = Image.new("L", size, 228)
    ds = ImageDraw.Draw(shade)
    # coat and shoulders
    ds.ellipse([w * 0.02, h * 0.62, w * 0.98, h * 1.35], fill=70)
    ds.polygon([(w * 0.38, h * 0.63), (w * 0.5, h * 0.9), (w * 0.62, h * 0.63)], fill=235)   # shirt
    ds.polygon([(w * 0.47, h * 0.66), (w * 0.5, h * 0.86), (w * 0.53, h * 0.66)], fill=40)   # tie
    ds.polygon([(w * 0.3, h * 0.64), (w * 0.44, h * 0.9), (w * 0.4, h * 0.64)], fill=120)    # lapel
    ds.polygon([(w * 0.7, h * 0.64), (w * 0.56, h * 0.9), (w * 0.6, h * 0.64)], fill=100)
    # neck and head lit from the left
    ds.rectangle([w * 0.41, h * 0.48, w * 0.59, h * 0.66], fill=150)
    head = radial_map((int(w * 0.48), int(h * 0.46)), (w * 0.17, h * 0.16), w * 0.36, h * 0.36)
    head = level_map(head, [(0, 246), (0.55, 222), (0.85, 170), (1, 110)])
    hm = Image.new("L", head.size, 0)
    ImageDraw.Draw(hm).ellipse([0, 0, head.width - 1, head.height - 1], fill=255)
    shade.paste(head, (int(w * 0.26), int(h * 0.13)), hm)
    # hair
    ds.chord([w * 0.25, h * 0.1, w * 0.75, h * 0.42], 180, 360, fill=55)
    ds.ellipse([w * 0.24, h * 0.2, w * 0.33, h * 0.4], fill=60)
    ds.ellipse([w * 0.67, h * 0.2, w * 0.76, h * 0.4], fill=60)
    # features
    lw = max(1, w // 70)
    for ex in (0.42, 0.58):
        ds.ellipse([w * (ex - 0.045), h * 0.325, w * (ex + 0.045), h * 0.36], fill=250)
        ds.ellipse([w * (ex - 0.022), h * 0.328, w * (ex + 0.022), h * 0.357], fill=30)
        ds.line([w * (ex - 0.06), h * 0.305, w * (ex + 0.06), h * 0.298], fill=40, width=lw + 1)
    ds.line([w * 0.5, h * 0.35, w * 0.475, h * 0.445, w * 0.51, h * 0.452], fill=80, width=lw)
    ds.line([w * 0.43, h * 0.5, w * 0.5, h * 0.508, w * 0.57, h * 0.5], fill=50, width=lw)
    ds.arc([w * 0.26, h * 0.13, w * 0.74, h * 0.59], 20, 160, fill=90, width=lw)
    shade = shade.filter(ImageFilter.GaussianBlur(w * 0.006))
    # line screen: horizontal engraving lines that thicken where the shade is dark
    period = max(4, h // 70)
    col = Image.new("L", (1, period))
    col.putdata([int(255 * abs((i + 0.5) / period * 2 - 1)) for i in range(period)])
    screen = Image.new("L", size)
    strip = col.resize((w, period), NEAREST)
    for y in range(0, h, period):
        screen.paste(strip, (0, y))
    ink_mask = ImageChops.subtract(screen, shade, 1, 0).point(lambda v: 255 if v > 8 else 0)
    out = Image.new("RGB", size, light)
    out.paste(ink, (0, 0), ink_mask)
    return out


NOTES = [
    # value, word, base colour, light colour, ink colour, accent
    ("100", "CIEN", (154, 190, 142), (214, 232, 200), (22, 72, 44), (170, 60, 40)),
    ("50", "CINCUENTA", (196, 190, 124), (234, 230, 188), (78, 74, 24), (150, 50, 30)),
    ("20", "VEINTE", (200, 164, 124), (238, 220, 196), (90, 50, 24), (40, 80, 120)),
    ("500", "QUINIENTOS", (150, 184, 168), (212, 230, 220), (24, 70, 60), (160, 40, 50)),
]


def banknote(size, kind, rng):
    W, H = size
    value, word, base, light, ink, accent = kind
    img = hgradient(size, [(0, mix(base, light, 0.2)), (0.45, light), (1, base)])
    fib = smooth_noise(rng, size, 3)
    img = Image.blend(img, colormap(fib, [(0, mix(base, ink, 0.2)), (1, light)]), 0.12)
    d = ImageDraw.Draw(img)
    fine = mix(base, ink, 0.35)
    # wavy background lines across the whole note
    for y in range(0, H, 9):
        pts = [(x, y + 4 * math.sin(x / 37.0 + y / 53.0)) for x in range(0, W + 10, 10)]
        d.line(pts, fill=mix(light, ink, 0.18), width=1)
    # border band with an interlaced wave
    m1, m2 = int(H * 0.04), int(H * 0.1)
    d.rectangle([m1, m1, W - m1, H - m1], outline=ink, width=max(2, H // 160))
    d.rectangle([m2, m2, W - m2, H - m2], outline=ink, width=max(2, H // 220))
    band = (m1 + m2) / 2.0
    amp = (m2 - m1) * 0.38
    per = (m2 - m1) * 0.9
    for ph in (0, math.pi):
        for side in range(4):
            pts = []
            if side in (0, 1):
                yy = band if side == 0 else H - band
                for x in range(m1, W - m1 + 1, 3):
                    pts.append((x, yy + amp * math.sin(x / per * 2 + ph)))
            else:
                xx = band if side == 2 else W - band
                for y in range(m1, H - m1 + 1, 3):
                    pts.append((xx + amp * math.sin(y / per * 2 + ph), y))
            d.line(pts, fill=fine, width=2)
    # large rosette on the left with the value over it
    rc = (W * 0.24, H * 0.52)
    for i, (R, r, p) in enumerate(((60, 18, 34), (60, 14, 40), (48, 15, 30))):
        guilloche(d, rc[0], rc[1], R, r, p, mix(base, ink, 0.45 + 0.15 * i), 2, steps=1600, scale=H * 0.0052)
    for cx_, cy_ in ((W * 0.1, H * 0.2), (W * 0.9, H * 0.82)):
        guilloche(d, cx_, cy_, 30, 7, 18, mix(base, ink, 0.5), 1, steps=700, scale=H * 0.0025)
    # portrait oval on the right
    ow, oh = int(W * 0.22), int(H * 0.64)
    ox, oy = int(W * 0.66), int(H * 0.18)
    pic = portrait((ow, oh), ink, light, rng)
    om = Image.new("L", (ow, oh), 0)
    ImageDraw.Draw(om).ellipse([0, 0, ow - 1, oh - 1], fill=255)
    img.paste(pic, (ox, oy), om)
    d.ellipse([ox - 6, oy - 6, ox + ow + 5, oy + oh + 5], outline=ink, width=max(3, H // 120))
    d.ellipse([ox - 14, oy - 14, ox + ow + 13, oy + oh + 13], outline=fine, width=2)
    # security thread
    tx = int(W * 0.56)
    for y in range(m2 + 4, H - m2 - 4, 28):
        d.rectangle([tx, y, tx + 5, y + 16], fill=mix(ink, (40, 40, 40), 0.5))
    # lettering
    ft = font("serifb", H * 0.085)
    text_center(d, (W * 0.42, H * 0.19), "BANCO CENTRAL", ft, ink, exact=False)
    fs = font("serif", H * 0.036)
    text_center(d, (W * 0.42, H * 0.27), "EL BANCO PAGAR\u00c1 AL PORTADOR", fs, ink, exact=False)
    fw = font("serifb", H * 0.07)
    text_center(d, (W * 0.44, H * 0.8), word + " PESOS", fw, ink, exact=False)
    fbig = font("serifb", H * 0.3)
    text_center(d, (rc[0] + 3, rc[1] + 3), value, fbig, light, exact=False)
    text_center(d, (rc[0], rc[1]), value, fbig, ink, exact=False)
    fc = font("serifb", H * 0.14)
    text_center(d, (W * 0.9, H * 0.2), value, fc, ink, exact=False)
    text_center(d, (W * 0.11, H * 0.82), value, fc, ink, exact=False)
    fser = font("monob", H * 0.045)
    serial = "%s%s %07d" % (chr(65 + rng.randint(0, 25)), chr(65 + rng.randint(0, 25)), rng.randint(0, 9999999))
    d.text((W * 0.4, H * 0.36), serial, font=fser, fill=accent)
    d.text((W * 0.78, H * 0.87), serial, font=fser, fill=accent)
    # two signatures over their captions
    fcap = font("sans", H * 0.026)
    for sx, cap in ((W * 0.34, "GOBERNADOR"), (W * 0.5, "TESORERO")):
        pts = []
        loops = rng.randint(5, 8)
        ph = rng.uniform(0, 6.28)
        for j in range(160):
            u = j / 159.0
            x = sx - W * 0.05 + u * W * 0.1 + W * 0.007 * math.sin(u * 2 * math.pi * loops + ph)
            y = (H * 0.6 - u * H * 0.02 + H * 0.028 * math.cos(u * 2 * math.pi * loops + ph)
                 * (0.55 + 0.45 * math.sin(u * 9 + ph)))
            pts.append((x, y))
        d.line(pts, fill=mix(ink, (0, 0, 0), 0.3), width=2, joint="curve")
        d.line([sx - W * 0.06, H * 0.65, sx + W * 0.06, H * 0.65], fill=ink, width=1)
        text_center(d, (sx, H * 0.68), cap, fcap, ink, exact=False)
    return img


def make_banknotes():
    W, H = 1162, 1390
    rng = random.Random(1007)
    ground = colormap(radial_map((W, H), (W * 0.5, H * 0.45), W * 0.9, H * 0.8),
                      [(0, (234, 235, 236)), (1, (198, 200, 203))])
    ground = Image.blend(ground, colormap(smooth_noise(rng, (W, H), 2),
                                          [(0, (200, 202, 204)), (1, (240, 240, 241))]), 0.12)
    nw, nh = 880, 406
    places = [((540, 290), -11), ((640, 585), 7), ((515, 870), -5), ((630, 1125), 11)]
    for kind, ((cx, cy), ang) in zip(NOTES, places):
        note = banknote((nw * 2, nh * 2), kind, random.Random(rng.randint(0, 10 ** 9)))
        note = note.resize((nw, nh), LANCZOS)
        # gentle bend in the paper: darker towards one edge
        bend = hgradient((nw, nh), [(0, (0, 0, 0)), (0.5, (60, 60, 60)), (1, (0, 0, 0))]).getchannel(0)
        note = Image.composite(Image.new("RGB", (nw, nh), (255, 255, 255)), note, scale_l(bend, 0.4))
        rot = note.convert("RGBA").rotate(ang, BICUBIC, expand=True)
        paste_shadowed(ground, rot, (cx - rot.width // 2, cy - rot.height // 2), offset=(10, 16), blur=14,
                       opacity=0.45)
    save_jpeg(ground, "banknotes.jpg", quality=90)


# ---------------------------------------------------------------- eraser

def pencil_layer(k):
    L, T = 74 * k, 11 * k
    img = Image.new("RGBA", (L, T), (0, 0, 0, 0))
    body = vgradient((int(L * 0.6), T), [(0, (255, 120, 110)), (0.33, (226, 40, 34)), (0.34, (200, 26, 24)),
                                          (0.66, (170, 16, 16)), (0.67, (130, 8, 10)), (1, (96, 4, 6))])
    bx = int(L * 0.2)
    img.paste(body, (bx, 0))
    # eraser end and metal ferrule
    er = vgradient((int(L * 0.1), T), [(0, (255, 196, 206)), (0.5, (240, 140, 160)), (1, (190, 90, 110))])
    em = Image.new("L", er.size, 0)
    ImageDraw.Draw(em).rounded_rectangle([0, 0, er.width + T // 3, T - 1], radius=T // 3, fill=255)
    img.paste(er, (0, 0), em)
    fe = vgradient((int(L * 0.1), T), [(0, (230, 230, 236)), (0.4, (160, 162, 170)), (1, (96, 98, 106))])
    img.paste(fe, (int(L * 0.1), 0))
    dd = ImageDraw.Draw(img)
    for i in range(1, 4):
        x = int(L * 0.1 + i * L * 0.025)
        dd.line([x, 0, x, T], fill=(90, 92, 100, 255), width=max(1, k // 2))
    # sharpened wood and lead
    wx = bx + body.width
    wood = vgradient((L - wx, T), [(0, (250, 220, 170)), (1, (196, 150, 96))])
    wm = Image.new("L", wood.size, 0)
    ImageDraw.Draw(wm).polygon([(0, 0), (wood.width, T / 2.0), (0, T)], fill=255)
    img.paste(wood, (wx, 0), wm)
    for y in (T / 3.0, 2 * T / 3.0):
        dd.line([wx, y, wx + wood.width * 0.25, T / 2.0 + (y - T / 2.0) * 0.75], fill=(160, 16, 16, 255),
                width=max(1, k // 2))
    lx = wx + int(wood.width * 0.68)
    dd.polygon([(lx, T / 2.0 - T * 0.16), (L, T / 2.0), (lx, T / 2.0 + T * 0.16)], fill=(50, 50, 56, 255))
    dd.line([(wx, 0), (L, T / 2.0), (wx, T)], fill=(60, 20, 20, 255), width=max(1, k // 2))
    dd.rectangle([bx, 0, wx, T - 1], outline=(80, 10, 10, 255), width=max(1, k // 2))
    dd.rounded_rectangle([0, 0, int(L * 0.1) + T // 3, T - 1], radius=T // 3, outline=(120, 60, 70, 255),
                         width=max(1, k // 2))
    return img


def eraser_layer(k, W, H):
    img = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def P(*pts):
        return [(x * k, y * k) for x, y in pts]
    ol = (70, 40, 60, 255)
    lw = max(1, k)
    x0, y0, x1, y1, dx, dy = 5, 22, 52, 45, 7, -7
    # pink rubber: front, top and end faces
    d.polygon(P((x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1, y0)), fill=(255, 206, 214, 255))
    d.polygon(P((x1, y0), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1)), fill=(214, 130, 150, 255))
    d.rounded_rectangle(P((x0, y0), (x1, y1)), radius=2 * k, fill=(246, 160, 176, 255))
    # worn, rounded corner on the rubbing end
    d.pieslice(P((x0 - 1, y1 - 8), (x0 + 7, y1 + 0)), 90, 180, fill=(236, 148, 166, 255))
    # blue paper sleeve around the middle
    s0, s1 = 22, 46
    d.polygon(P((s0, y0), (s0 + dx, y0 + dy), (s1 + dx, y0 + dy), (s1, y0)), fill=(96, 150, 230, 255))
    d.rectangle(P((s0, y0), (s1, y1)), fill=(40, 96, 200, 255))
    d.polygon(P((s1, y0), (s1 + dx, y0 + dy), (s1 + dx, y1 + dy), (s1, y1)), fill=(26, 70, 160, 255))
    d.rectangle(P((s0, y0 + 8), (s1, y0 + 13)), fill=(250, 250, 255, 255))
    d.line(P((s0 + 3, y0 + 10.5), (s1 - 3, y0 + 10.5)), fill=(40, 96, 200, 255), width=max(1, k // 2))
    d.line(P((x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1), (x0 + 2, y1),
             (x0, y1 - 2), (x0, y0), (x1, y0), (x1 + dx, y0 + dy)), fill=ol, width=lw, joint="curve")
    d.line(P((x1, y0), (x1, y1)), fill=ol, width=lw)
    d.line(P((s0, y0), (s0, y1)), fill=(20, 50, 120, 255), width=max(1, k // 2))
    d.line(P((s1, y0), (s1, y1)), fill=(20, 50, 120, 255), width=max(1, k // 2))
    # a few rubber crumbs
    for cx, cy in ((8, 48), (12, 50), (3, 47)):
        d.ellipse(P((cx - 1, cy - 0.8), (cx + 1, cy + 0.8)), fill=(236, 150, 168, 255))
    return img


def make_eraser():
    W, H, k = 131, 53, 4
    er = eraser_layer(k, W, H)
    pen = pencil_layer(k)
    frames = []
    for i, ang in enumerate((22, 25, 28, 25, 19)):
        big = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
        big.alpha_composite(er)
        p = pen.rotate(ang + 180, BICUBIC, expand=True)
        cx, cy = 94 * k, 26 * k + (1 - abs(i - 2)) * k * 0.5
        over(big, p, (cx - p.width // 2, cy - p.height // 2))
        frames.append(big.resize((W, H), LANCZOS))
    save_gif("eraser.gif", frames, [600, 90, 90, 90, 90], transparent=True)


# ---------------------------------------------------------------- back

def make_back():
    W, H, k = 100, 100, 4
    x0, y0, x1, y1 = 19, 33, 81, 67
    pw, ph = (x1 - x0) * k, (y1 - y0) * k
    plate = vgradient((pw, ph), [(0, (70, 110, 196)), (0.48, (30, 62, 150)), (0.52, (18, 44, 122)),
                                 (1, (10, 26, 82))])
    dp = ImageDraw.Draw(plate)
    dp.rounded_rectangle([2 * k, k, pw - 2 * k, ph * 0.48], radius=5 * k, fill=None,
                         outline=(120, 160, 230), width=max(1, k // 2))
    m = Image.new("L", (pw, ph), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, pw - 1, ph - 1], radius=8 * k, fill=255)
    ring = Image.new("L", (pw, ph), 0)
    ImageDraw.Draw(ring).rounded_rectangle([0, 0, pw - 1, ph - 1], radius=8 * k, outline=255, width=k)
    plate.paste((6, 16, 52), (0, 0), ring)
    big = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
    pr = plate.convert("RGBA")
    pr.putalpha(m)
    big.alpha_composite(pr, (x0 * k, y0 * k))
    img = big.resize((W, H), LANCZOS)
    d = ImageDraw.Draw(img)
    f = font("sansb", 19)
    text_center(d, (50 + 1, 50 + 1), "Back", f, (4, 10, 40, 255))
    text_center(d, (50, 50), "Back", f, (255, 255, 255, 255))
    save_gif("back.gif", [img], 0, transparent=True, dither=False)


# ---------------------------------------------------------------- next

def make_next():
    W, H, k = 165, 166, 4
    cx, cy, R = 82.5, 83.0, 76
    S = (W * k, H * k)
    # outer chrome bezel
    bez = vgradient(S, [(0, (230, 236, 246)), (0.5, (120, 136, 168)), (1, (40, 52, 86))])
    disc = colormap(radial_map(S, (cx * k, (cy + 40) * k), R * 1.5 * k, R * 1.4 * k),
                    [(0, (110, 190, 255)), (0.45, (36, 110, 228)), (0.8, (12, 50, 160)), (1, (6, 26, 96))])
    img = bez.copy()
    r2 = (R - 5) * k
    dm = Image.new("L", S, 0)
    ImageDraw.Draw(dm).ellipse([cx * k - r2, cy * k - r2, cx * k + r2, cy * k + r2], fill=255)
    img.paste(disc, (0, 0), dm)
    ring = Image.new("L", S, 0)
    ImageDraw.Draw(ring).ellipse([cx * k - r2, cy * k - r2, cx * k + r2, cy * k + r2], outline=255, width=k)
    img.paste((10, 20, 60), (0, 0), ring)
    # glossy highlight over the upper half
    gl = vramp((int(1.5 * R * k), int(0.86 * R * k))).point(lambda v: int(max(0, 235 - v * 0.85)))
    gm = Image.new("L", gl.size, 0)
    ImageDraw.Draw(gm).ellipse([0, 0, gl.width - 1, gl.height - 1], fill=255)
    hl = ImageChops.multiply(gl, gm)
    full = Image.new("L", S, 0)
    full.paste(hl, (int(cx * k - gl.width / 2), int((cy - R * 0.9) * k)))
    img.paste((255, 255, 255), (0, 0), full)
    # soft rim light on the bottom edge of the disc
    rim = Image.new("L", S, 0)
    ImageDraw.Draw(rim).arc([cx * k - r2 + 3 * k, cy * k - r2 + 3 * k, cx * k + r2 - 3 * k, cy * k + r2 - 3 * k],
                            30, 150, fill=150, width=3 * k)
    img.paste((140, 210, 255), (0, 0), rim.filter(ImageFilter.GaussianBlur(2 * k)))
    out_m = Image.new("L", S, 0)
    ImageDraw.Draw(out_m).ellipse([(cx - R) * k, (cy - R) * k, (cx + R) * k, (cy + R) * k], fill=255)
    ImageDraw.Draw(img).ellipse([(cx - R) * k, (cy - R) * k, (cx + R) * k, (cy + R) * k],
                                outline=(30, 40, 70), width=k)
    rgba = img.convert("RGBA")
    rgba.putalpha(out_m)
    small = rgba.resize((W, H), LANCZOS)
    f = font("sansb", 27)
    txt = Image.new("L", (W, H), 0)
    text_center(ImageDraw.Draw(txt), (cx, cy), "NEXT", f, 255)
    sh = shift(txt, 1, 2).filter(ImageFilter.GaussianBlur(1.2))
    small.paste((4, 16, 60, 255), (0, 0), scale_l(sh, 1.1))
    small.paste((255, 255, 255, 255), (0, 0), txt)
    save_gif("next.gif", [small], 0, transparent=True, dither=True)


# ---------------------------------------------------------------- hatched

def make_hatched():
    W, H, k = 200, 100, 4
    S = (W * k, H * k)
    img = Image.new("RGB", S, (255, 255, 253))
    d = ImageDraw.Draw(img)
    bw = 24
    hatch = Image.new("RGB", (bw * k, H * k), (236, 244, 168))
    dh = ImageDraw.Draw(hatch)
    step = 8 * k
    for x in range(-H * k, bw * k + H * k, step):
        dh.polygon([(x, H * k), (x + H * k, 0), (x + H * k + step * 0.5, 0), (x + step * 0.5, H * k)],
                   fill=(160, 200, 30))
    for x0 in (0, W - bw):
        img.paste(hatch, (x0 * k, 0))
    for xe in (bw, W - bw):
        d.line([xe * k, 0, xe * k, H * k], fill=(110, 150, 10), width=int(1.2 * k))
        d.line([(xe + (2 if xe == bw else -2)) * k, 0, (xe + (2 if xe == bw else -2)) * k, H * k],
               fill=(200, 224, 110), width=k // 2)
    for xc in (bw / 2.0, W - bw / 2.0):
        for j, yc in enumerate((12.5, 37.5, 62.5, 87.5)):
            r = 8.5 if j % 2 == 0 else 7
            d.ellipse([(xc - r) * k, (yc - r) * k, (xc + r) * k, (yc + r) * k], fill=(255, 255, 246))
            d.polygon([(x * k, y * k) for x, y in star_points(xc, yc, r * 0.88, r * 0.38)], fill=(250, 196, 20),
                      outline=(150, 110, 0))
    d.rectangle([0, 0, S[0] - 1, S[1] - 1], outline=(120, 160, 20), width=k)
    save_gif("hatched.gif", [img.resize((W, H), LANCZOS)], 0, dither=False)


# ---------------------------------------------------------------- divider

def make_divider():
    W, H, k = 550, 15, 4
    frames = []
    per = 26.0
    for i in range(4):
        big = Image.new("RGBA", (W * k, H * k), (0, 0, 0, 0))
        d = ImageDraw.Draw(big)
        cy = H / 2.0
        d.line([(6 * k, cy * k), ((W - 6) * k, cy * k)], fill=(20, 60, 170, 255), width=int(1.6 * k))
        for col, ph0, wdt in (((0, 190, 235, 255), 0.0, 1.5), ((30, 90, 210, 255), math.pi, 1.5)):
            pts = []
            for x10 in range(0, W * 2 + 1):
                x = x10 / 2.0
                env = min(1.0, x / 40.0, (W - x) / 40.0)
                y = cy + 4.6 * env * math.sin(2 * math.pi * x / per + ph0 - i * math.pi / 2)
                pts.append((x * k, y * k))
            d.line(pts, fill=col, width=int(wdt * k), joint="curve")
        for x in (3.5, W - 3.5):
            d.ellipse([(x - 2.5) * k, (cy - 2.5) * k, (x + 2.5) * k, (cy + 2.5) * k], fill=(20, 60, 170, 255))
        frames.append(big.resize((W, H), LANCZOS))
    save_gif("divider.gif", frames, 120, transparent=True, dither=False)


# ---------------------------------------------------------------- moneyman

def note_fan(k, tilts):
    """A fan of green banknotes held at their lower ends (pivot at the image centre)."""
    L, T = 28 * k, 12 * k
    note = Image.new("RGBA", (L, T), (0, 0, 0, 0))
    dn = ImageDraw.Draw(note)
    dn.rectangle([0, 0, L - 1, T - 1], fill=(118, 182, 96, 255), outline=(28, 84, 28, 255), width=k)
    dn.rectangle([2 * k, 2 * k, L - 2 * k - 1, T - 2 * k - 1], outline=(60, 130, 60, 255), width=max(1, k // 2))
    dn.ellipse([L * 0.62 - 3.5 * k, T / 2 - 3.5 * k, L * 0.62 + 3.5 * k, T / 2 + 3.5 * k], fill=(176, 224, 156, 255),
               outline=(40, 110, 40, 255), width=max(1, k // 2))
    text_center(dn, (L * 0.62, T / 2), "$", font("sansb", 6.5 * k), (26, 84, 26, 255), exact=False)
    S = 64 * k
    fan = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    for tilt in tilts:
        pad = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        pad.alpha_composite(note, (S // 2 - 3 * k, S // 2 - T // 2))
        # tilt is measured from straight up, positive to the right
        fan.alpha_composite(pad.rotate(90 - tilt, BICUBIC, center=(S // 2, S // 2)))
    return fan


def make_moneyman():
    W, H, k = 90, 140, 4
    ol = (58, 60, 70, 255)
    lw = max(1, k)
    skin = (248, 210, 176, 255)
    suit = (252, 252, 250, 255)
    fold = (206, 208, 218, 255)
    DX = -6

    def P(*pts):
        return [((x + DX) * k, y * k) for x, y in pts]

    frames = []
    for i in range(10):
        wv = math.sin(2 * math.pi * (i + 0.25) / 10)
        img = Image.new("RGBA", (W * k, H * k), (255, 255, 255, 255))
        d = ImageDraw.Draw(img)
        # legs and shoes
        d.polygon(P((27, 90), (44.5, 90), (43, 128), (31, 128)), fill=suit, outline=ol, width=lw)
        d.polygon(P((45.5, 90), (62, 90), (59, 128), (47, 128)), fill=suit, outline=ol, width=lw)
        d.line(P((34, 96), (36, 125)), fill=fold, width=k)
        d.line(P((55, 96), (53, 125)), fill=fold, width=k)
        d.ellipse(P((24, 125), (44, 134)), fill=(30, 30, 34, 255))
        d.ellipse(P((46, 125), (66, 134)), fill=(30, 30, 34, 255))
        # left arm hanging, hand by the hip
        d.polygon(P((26, 52), (19, 70), (23, 84), (29, 83), (26, 70), (32, 57)), fill=suit, outline=ol, width=lw)
        d.ellipse(P((21, 80), (30, 89)), fill=skin, outline=ol, width=lw)
        # jacket
        d.polygon(P((24, 52), (34, 47), (56, 47), (66, 52), (64, 94), (26, 94)), fill=suit, outline=ol, width=lw)
        d.polygon(P((26, 90), (64, 90), (64, 94), (26, 94)), fill=fold)
        d.polygon(P((38, 48), (45, 70), (52, 48)), fill=(200, 226, 248, 255))
        d.polygon(P((43.5, 51), (46.5, 51), (47.5, 66), (45, 70), (42.5, 66)), fill=(200, 30, 40, 255))
        d.polygon(P((42, 48), (45, 52), (48, 48)), fill=(170, 20, 30, 255))
        d.line(P((36, 47), (45, 72), (54, 47)), fill=ol, width=lw)
        d.line(P((36, 47), (32, 58), (39, 61)), fill=ol, width=lw)
        d.line(P((54, 47), (58, 58), (51, 61)), fill=ol, width=lw)
        d.line(P((45, 72), (45, 94)), fill=ol, width=lw)
        for by in (77, 85):
            d.ellipse(P((43.7, by - 1.3), (46.3, by + 1.3)), fill=(90, 90, 100, 255))
        d.line(P((30, 81), (39, 81)), fill=ol, width=max(1, k // 2))
        d.line(P((51, 81), (60, 81)), fill=ol, width=max(1, k // 2))
        d.rectangle(P((50, 53), (57, 55.5)), fill=(120, 200, 110, 255))   # pocket square
        # head
        d.ellipse(P((31, 32), (36, 40)), fill=skin, outline=ol, width=lw)
        d.ellipse(P((54, 32), (59, 40)), fill=skin, outline=ol, width=lw)
        d.ellipse(P((33, 21), (57, 47)), fill=skin, outline=ol, width=lw)
        for ex in (40, 50):
            d.ellipse(P((ex - 1.7, 31), (ex + 1.7, 35.5)), fill=(30, 30, 36, 255))
            d.line(P((ex - 3, 28.2), (ex + 3, 27.6)), fill=(90, 64, 40, 255), width=lw)
        d.line(P((45, 34), (44, 39), (46, 39.5)), fill=(200, 150, 120, 255), width=max(1, k // 2))
        d.arc(P((39, 34), (51, 44)), 20, 160, fill=(150, 40, 40, 255), width=lw)
        d.ellipse(P((35, 37), (39, 40)), fill=(250, 176, 166, 255))
        d.ellipse(P((51, 37), (55, 40)), fill=(250, 176, 166, 255))
        # white hat with a black band
        d.ellipse(P((23, 16), (67, 25)), fill=suit, outline=ol, width=lw)
        d.chord(P((32, 4), (58, 36)), 180, 360, fill=suit, outline=ol, width=lw)
        d.rectangle(P((32.4, 15), (57.6, 19.5)), fill=(30, 30, 34, 255))
        d.arc(P((26, 16), (64, 24)), 20, 160, fill=ol, width=lw)
        d.line(P((45, 6), (45, 13)), fill=fold, width=k)
        d.arc(P((36, 6), (54, 20)), 200, 250, fill=fold, width=k)
        # right arm raised, holding up the fan of notes
        tilts = [t + 5 * wv for t in (-34, -17, 0, 17, 34)]
        fan = note_fan(k, tilts)
        hx, hy = 72, 42
        over(img, fan, (int((hx + DX) * k - fan.width // 2), int(hy * k - fan.height // 2)))
        d = ImageDraw.Draw(img)
        d.polygon(P((58, 49), (65, 50), (73, 44), (75, 49), (68, 58), (62, 60)), fill=suit, outline=ol, width=lw)
        d.ellipse(P((hx - 4.5, hy - 3.5), (hx + 4.5, hy + 5)), fill=skin, outline=ol, width=lw)
        d.line(P((hx - 3, hy - 0.5), (hx + 2, hy - 2)), fill=ol, width=max(1, k // 2))
        frames.append(img.resize((W, H), LANCZOS).convert("RGB"))
    save_gif("moneyman.gif", frames, 100)


# ---------------------------------------------------------------- spheres

def glass_sphere(scene, cx, cy, r, rng):
    """Violet glass ball: the scene behind it seen upside-down, a dark rim and highlights."""
    D = int(2 * r)
    x0, y0 = int(cx - r), int(cy - r)
    grab = int(r * 1.7)
    box = (int(cx - grab), int(cy - grab), int(cx + grab), int(cy + grab))
    lens = scene.crop(box).rotate(180).resize((D, D), BICUBIC)
    lens = ImageChops.multiply(lens, Image.new("RGB", (D, D), (226, 190, 255)))
    lens = Image.blend(lens, Image.new("RGB", (D, D), (120, 60, 190)), 0.2)
    dist = radial_map((D, D), (r, r), r)
    # fresnel: edges get darker and more violet, with a thin bright outline
    edge = level_map(dist, [(0, 0), (0.55, 20), (0.85, 120), (0.97, 220), (1, 220)])
    fill_layer(lens, (40, 8, 80), edge)
    rim = level_map(dist, [(0, 0), (0.93, 0), (0.975, 150), (1, 60)])
    fill_layer(lens, (225, 200, 255), rim)
    # caustic glow near the bottom, where light gathers
    glow = radial_map((D, D), (r, r * 1.55), r * 0.6, r * 0.35).point(lambda v: max(0, 200 - v))
    fill_layer(lens, (250, 200, 255), glow.filter(ImageFilter.GaussianBlur(r * 0.06)))
    # highlights: a sharp window glint and a soft bloom
    sp = Image.new("L", (D, D), 0)
    ds = ImageDraw.Draw(sp)
    ds.ellipse([r * 0.45, r * 0.32, r * 0.95, r * 0.62], fill=255)
    sp = sp.filter(ImageFilter.GaussianBlur(r * 0.06))
    bloom = radial_map((D, D), (r * 0.7, r * 0.5), r * 0.7).point(lambda v: max(0, 110 - v) * 2)
    fill_layer(lens, (255, 255, 255), ImageChops.lighter(sp, bloom))
    small = Image.new("L", (D, D), 0)
    ImageDraw.Draw(small).ellipse([r * 1.35, r * 1.3, r * 1.5, r * 1.42], fill=200)
    fill_layer(lens, (255, 240, 255), small.filter(ImageFilter.GaussianBlur(r * 0.02)))
    m = ellipse_mask((D, D), (0, 0, D, D))
    out = lens.convert("RGBA")
    out.putalpha(m)
    return out, (x0, y0)


def make_spheres():
    W, H = 1024, 768
    rng = random.Random(1014)
    HY = 430
    sky = vgradient((W, HY), [(0, (34, 16, 84)), (0.45, (90, 52, 168)), (0.8, (166, 120, 214)),
                              (1, (214, 180, 236))])
    sun = radial_map((W, HY), (W * 0.68, HY * 0.98), W * 0.5, HY * 0.7).point(lambda v: int(max(0, 255 - v) * 0.8))
    fill_layer(sky, (255, 226, 250), sun)
    cl = fractal_noise(rng, (W // 6, HY // 2), [12, 6, 3]).resize((W, HY), BICUBIC)
    cl = level_map(cl, [(0, 0), (0.5, 0), (0.8, 120), (1, 180)])
    cl = ImageChops.multiply(cl, level_map(vramp((W, HY)), [(0, 70), (0.5, 255), (0.9, 140), (1, 60)]))
    fill_layer(sky, (232, 200, 250), cl.filter(ImageFilter.GaussianBlur(3)))
    scene = Image.new("RGB", (W, H))
    scene.paste(sky, (0, 0))
    # water: the sky mirrored, broken by ripples, darker towards the viewer
    WH = H - HY
    refl = sky.transpose(Image.Transpose.FLIP_TOP_BOTTOM).resize((W, WH), BICUBIC)
    refl = hwave(refl, lambda y: 1 + y * 0.04, 2.5, 0.0, step=1).filter(ImageFilter.GaussianBlur(1.2))
    refl = ImageChops.multiply(refl, vgradient((W, WH), [(0, (236, 222, 250)), (1, (92, 64, 144))]))
    hi = Image.new("L", (W, WH), 0)
    lo = Image.new("L", (W, WH), 0)
    dhi, dlo = ImageDraw.Draw(hi), ImageDraw.Draw(lo)
    for _ in range(1100):
        t = rng.random() ** 1.5
        y = 1 + t * (WH - 3)
        ln = (8 + 150 * t) * rng.uniform(0.4, 1.0)
        th = 0.7 + 3.2 * t
        if rng.random() < 0.35:
            # glitter path under the glow of the low sun
            x = rng.gauss(W * 0.68, 30 + 260 * t) - ln / 2
            dhi.ellipse([x, y - th / 2, x + ln, y + th / 2], fill=rng.randint(120, 230))
        else:
            x = rng.uniform(-60, W)
            (dhi if rng.random() < 0.45 else dlo).ellipse([x, y - th / 2, x + ln, y + th / 2],
                                                           fill=rng.randint(50, 150))
    fill_layer(refl, (240, 222, 255), scale_l(hi.filter(ImageFilter.GaussianBlur(0.9)), 0.65))
    fill_layer(refl, (36, 18, 76), scale_l(lo.filter(ImageFilter.GaussianBlur(1.1)), 0.55))
    scene.paste(refl, (0, HY))
    haze = vramp((W, 60)).point(lambda v: int(max(0, 255 - v) * 0.7))
    scene.paste((210, 176, 236), (0, HY), haze)
    # floating objects, far to near
    balls = [(520, 446, 30), (830, 470, 62), (620, 505, 100), (300, 560, 158)]
    ring = (760, 660, 190, 58)
    for bx, by, br in balls:
        ball, pos = glass_sphere(scene, bx, by - br * 0.92, br, rng)
        # reflection on the water, wobbling
        rf = ball.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
        rgb = ImageChops.multiply(rf.convert("RGB"), Image.new("RGB", rf.size, (180, 160, 210)))
        strips = Image.new("L", (1, rf.height))
        strips.putdata([rng.randint(40, 255) for _ in range(rf.height)])
        strips = strips.filter(ImageFilter.GaussianBlur(1.2)).resize(rf.size, BILINEAR)
        rfa = ImageChops.multiply(rf.getchannel("A"), level_map(vramp(rf.size), [(0, 200), (0.7, 0), (1, 0)]))
        rfa = ImageChops.multiply(rfa, ImageOps.autocontrast(strips))
        rf = rgb.convert("RGBA")
        rf.putalpha(rfa.filter(ImageFilter.GaussianBlur(1.5)))
        rf = hwave(rf, lambda y: 2 + y * br * 0.0004, 1.8, 0.0, step=1)
        shadow = Image.new("L", scene.size, 0)
        ImageDraw.Draw(shadow).ellipse([bx - br * 1.1, by - br * 0.16, bx + br * 1.1, by + br * 0.2], fill=120)
        scene.paste((40, 20, 70), (0, 0), shadow.filter(ImageFilter.GaussianBlur(br * 0.1)))
        scene.paste(rf, (pos[0], int(by - br * 0.12)), rf)
        # ripple rings around the ball
        rings = Image.new("L", scene.size, 0)
        dr = ImageDraw.Draw(rings)
        for j in range(3):
            rw, rh = br * (1.15 + 0.28 * j), br * (0.16 + 0.06 * j)
            dr.arc([bx - rw, by - rh, bx + rw, by + rh], 5, 175, fill=150 - 35 * j, width=max(2, int(br / 40)))
        scene.paste((214, 190, 244), (0, 0), rings.filter(ImageFilter.GaussianBlur(max(1.0, br / 70))))
        scene.paste(ball, pos, ball)
    # glass ring lying on the water
    rx0, ry0, ro, rt = ring
    S = (int(ro * 2 + 20), int(ro * 0.62 + rt + 20))
    ox, oy = rx0 - S[0] // 2, ry0 - S[1] // 2
    ann = aa_mask(S, 2, lambda dd, s: (
        dd.ellipse([10 * s, 10 * s, (S[0] - 10) * s, (S[1] - 10) * s], fill=255),
        dd.ellipse([(10 + rt * 1.1) * s, (10 + rt * 0.62) * s, (S[0] - 10 - rt * 1.1) * s,
                    (S[1] - 10 - rt * 0.5) * s], fill=0)))
    under = scene.crop((ox, oy - 60, ox + S[0], oy - 60 + S[1])).transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    body = Image.blend(ImageChops.multiply(under, Image.new("RGB", S, (220, 180, 255))),
                       Image.new("RGB", S, (110, 50, 180)), 0.3)
    inner = ImageChops.subtract(ann, ann.filter(ImageFilter.MinFilter(9)).filter(ImageFilter.GaussianBlur(5)))
    fill_layer(body, (36, 8, 72), scale_l(inner, 0.9))
    hl = Image.new("L", S, 0)
    dh = ImageDraw.Draw(hl)
    dh.arc([16, 14, S[0] - 16, S[1] - 14], 195, 290, fill=255, width=5)
    dh.arc([10 + rt * 1.2, 10 + rt * 0.7, S[0] - 10 - rt * 1.2, S[1] - 10 - rt * 0.55], 30, 150, fill=200, width=4)
    dh.arc([24, 20, S[0] - 24, S[1] - 18], 300, 330, fill=255, width=3)
    fill_layer(body, (255, 250, 255), ImageChops.multiply(hl.filter(ImageFilter.GaussianBlur(2.5)), ann))
    glow = ImageChops.multiply(ann, vramp(S).point(lambda v: int(v * 0.45)))
    fill_layer(body, (240, 190, 255), glow)
    rr = body.convert("RGBA")
    rr.putalpha(ann)
    rings = Image.new("L", scene.size, 0)
    dr = ImageDraw.Draw(rings)
    for j in range(3):
        rw, rh = ro * (1.03 + 0.09 * j), ro * (0.33 + 0.04 * j)
        dr.arc([rx0 - rw, ry0 - rh + 6, rx0 + rw, ry0 + rh + 6], 0, 180, fill=140 - 35 * j, width=4)
    scene.paste((214, 190, 244), (0, 0), rings.filter(ImageFilter.GaussianBlur(2)))
    refl_r = rr.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    ra = ImageChops.multiply(refl_r.getchannel("A"), vramp(S).point(lambda v: int(max(0, 120 - v))))
    refl_r.putalpha(ra)
    scene.paste(refl_r, (ox, oy + int(rt * 0.7)), refl_r)
    scene.paste(rr, (ox, oy), rr)
    # finish: soft vignette and fine grain
    vig = radial_map((W, H), (W / 2, H / 2), W * 0.75, H * 0.75).point(lambda v: int(max(0, v - 150) * 1.2))
    fill_layer(scene, (16, 6, 40), vig)
    scene = grain(scene, rng, 0.03)
    save_jpeg(scene, "spheres.jpg", quality=90)


# ---------------------------------------------------------------- wood

def tree(rng, x, y, angle, length, width, depth, segs):
    """Crooked bare branch, recursively split into thinner ones."""
    a = angle
    px, py = x, y
    for s in range(3):
        a += rng.uniform(-0.14, 0.14)
        nx = px + math.sin(a) * length / 3
        ny = py - math.cos(a) * length / 3
        segs.append((px, py, nx, ny, width * (1 - 0.1 * s)))
        px, py = nx, ny
    if depth == 0 or width < 0.8:
        return
    n = 2 if rng.random() < 0.65 else 3
    for i in range(n):
        na = a + (i - (n - 1) / 2.0) * rng.uniform(0.45, 0.8) + rng.uniform(-0.15, 0.15)
        na *= 0.92
        tree(rng, px, py, na, length * rng.uniform(0.62, 0.8), width * rng.uniform(0.6, 0.74), depth - 1, segs)


def draw_tree(d, rng, x, y, height, width, fill, depth=7):
    segs = []
    # the trunk goes up a good way before it splits
    tree(rng, x, y, rng.uniform(-0.08, 0.08), height * 0.42, width, depth, segs)
    d.polygon([(x - width * 1.2, y + 2), (x - width * 0.45, y - height * 0.05), (x + width * 0.45, y - height * 0.05),
               (x + width * 1.2, y + 2)], fill=fill)
    for x0, y0, x1, y1, w in segs:
        w = max(1, w)
        d.line([x0, y0, x1, y1], fill=fill, width=int(round(w)))
        if w > 2:
            r = w / 2.0
            d.ellipse([x1 - r, y1 - r, x1 + r, y1 + r], fill=fill)


def gravestone(rng, w, h, shape, shade):
    """Tall weathered headstone (RGBA) with a darker side face."""
    side = max(3, int(w * 0.12))
    W, H = w + side + 4, h + 4
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    tex = smooth_noise(rng, (W, H), max(2, w / 40))
    blot = smooth_noise(rng, (W, H), max(2, w / 6))
    fine = ImageOps.autocontrast(noise(rng, (W, H)).filter(ImageFilter.GaussianBlur(0.7)))
    tex = Image.blend(Image.blend(tex, blot, 0.35), fine, 0.35)
    front = colormap(tex, [(0, mix(shade, (0, 0, 0), 0.28)), (0.5, shade), (1, mix(shade, (255, 255, 255), 0.18))])
    light = hgradient((W, H), [(0, (255, 255, 255)), (1, (0, 0, 0))]).getchannel(0)
    front = Image.composite(Image.new("RGB", (W, H), mix(shade, (255, 255, 255), 0.3)), front, scale_l(light, 0.25))
    moss = vramp((W, H)).point(lambda v: int(max(0, v - 170) * 2.2))
    moss = ImageChops.multiply(moss, smooth_noise(rng, (W, H), max(2, w / 8)))
    front = Image.composite(Image.new("RGB", (W, H), (58, 66, 50)), front, moss)
    sidec = front.point(lambda v: int(v * 0.6))
    fm = Image.new("L", (W, H), 0)
    sm = Image.new("L", (W, H), 0)
    df, dsd = ImageDraw.Draw(fm), ImageDraw.Draw(sm)
    top = 0
    if shape == "round":
        df.rectangle([0, w // 2, w, h], fill=255)
        df.ellipse([0, 0, w, w], fill=255)
        dsd.rectangle([w - 2, w // 2 + side, w + side, h], fill=255)
        dsd.pieslice([side, side, w + side, w + side], 270, 360, fill=255)
        top = w // 2
    elif shape == "point":
        df.polygon([(0, h), (0, w * 0.6), (w / 2, 0), (w, w * 0.6), (w, h)], fill=255)
        dsd.polygon([(w - 1, w * 0.6), (w / 2, 0), (w / 2 + side, side), (w + side, w * 0.6 + side),
                     (w + side, h), (w - 1, h)], fill=255)
        top = int(w * 0.6)
    elif shape == "cross":
        bar = h * 0.26
        cw = w * 0.36
        df.rectangle([w / 2 - cw / 2, 0, w / 2 + cw / 2, h], fill=255)
        df.rectangle([0, bar, w, bar + cw], fill=255)
        dsd.rectangle([w / 2 + cw / 2 - 1, side, w / 2 + cw / 2 + side, h], fill=255)
        dsd.rectangle([w - 1, bar + side, w + side, bar + cw + side], fill=255)
        top = int(bar + cw)
    else:  # obelisk
        df.polygon([(w * 0.08, h), (w * 0.2, w * 0.5), (w / 2, 0), (w * 0.8, w * 0.5), (w * 0.92, h)], fill=255)
        dsd.polygon([(w * 0.8, w * 0.5), (w / 2, 0), (w * 0.92 + side * 0.5, w * 0.5), (w * 0.92 + side, h),
                     (w * 0.92, h)], fill=255)
        top = int(w * 0.5)
    img.paste(sidec, (0, 0), sm)
    img.paste(front, (0, 0), fm)
    d = ImageDraw.Draw(img)
    if shape in ("round", "point") and w > 16:
        # carved cross and lines of an inscription
        ink = mix(shade, (0, 0, 0), 0.45) + (255,)
        cx = w / 2
        d.line([cx, top + h * 0.04, cx, top + h * 0.16], fill=ink, width=max(1, w // 22))
        d.line([cx - w * 0.09, top + h * 0.075, cx + w * 0.09, top + h * 0.075], fill=ink, width=max(1, w // 22))
        y = top + h * 0.22
        for j in range(4):
            lw_ = w * rng.uniform(0.35, 0.62)
            d.line([cx - lw_ / 2, y, cx + lw_ / 2, y], fill=ink, width=max(1, w // 30))
            y += h * 0.05
    return img


def make_wood():
    W, H = 1023, 768
    k = 2
    S = (W * k, H * k)
    rng = random.Random(1015)
    HY = 455 * k
    VX = 520 * k
    fog = (214, 216, 218)
    img = vgradient(S, [(0, (176, 180, 184)), (0.45, (204, 206, 208)), (HY / S[1], (222, 223, 224)),
                        (1, (120, 118, 112))])
    # distant trees, pale in the fog
    for layer, (count, col, hgt, wid, blur) in enumerate(((34, (178, 180, 182), 300, 5, 3),
                                                          (22, (150, 152, 155), 480, 8, 2))):
        lm = Image.new("L", S, 0)
        d = ImageDraw.Draw(lm)
        for _ in range(count):
            x = rng.uniform(0, S[0])
            if abs(x - VX) < 90 * k:
                x += 180 * k if x > VX else -180 * k
            base = HY + rng.uniform(-4, 18) * k * (layer + 1)
            draw_tree(d, rng, x, base, rng.uniform(0.7, 1.2) * hgt * k, wid * k * rng.uniform(0.8, 1.2), 255, depth=6)
        img.paste(col, (0, 0), lm.filter(ImageFilter.GaussianBlur(blur * k)))
        img = Image.blend(img, vgradient(S, [(0, fog), (1, fog)]), 0.18)
    # ground and path, narrowing into the distance
    gh = S[1] - HY
    ground = vgradient((S[0], gh), [(0, (150, 148, 142)), (1, (70, 66, 58))])
    gt = fractal_noise(rng, (S[0], gh), [40, 12, 4])
    ground = Image.blend(ground, colormap(gt, [(0, (60, 58, 50)), (1, (150, 146, 134))]), 0.35)
    # the ground melts into the fog at the horizon instead of meeting it at a hard line
    melt = level_map(vramp((S[0], gh)), [(0, 255), (0.1, 140), (0.3, 40), (1, 0)])
    ground.paste((222, 223, 224), (0, 0), melt)
    img.paste(ground, (0, HY))
    pm = Image.new("L", S, 0)
    ImageDraw.Draw(pm).polygon([(VX - 14 * k, HY), (VX + 14 * k, HY), (S[0] * 0.8, S[1]), (S[0] * 0.2, S[1])], fill=255)
    pm = pm.filter(ImageFilter.GaussianBlur(6 * k))
    path = vgradient(S, [(0, (170, 164, 152)), (HY / S[1], (168, 160, 148)), (1, (112, 100, 84))])
    pt = fractal_noise(rng, S, [30, 8, 3])
    path = Image.blend(path, colormap(pt, [(0, (90, 82, 70)), (1, (190, 182, 168))]), 0.3)
    img.paste(path, (0, 0), pm)
    # fog sitting low on the ground
    lowfog = level_map(vramp(S), [(0, 0), (HY / S[1] - 0.12, 0), (HY / S[1], 200), (HY / S[1] + 0.18, 30), (1, 0)])
    img.paste(fog, (0, 0), lowfog)

    # fallen leaves, small and sparse far away, bigger near the viewer
    leafcols = [(122, 78, 40), (150, 98, 46), (96, 62, 36), (170, 124, 60), (110, 90, 50), (136, 60, 32)]
    d = ImageDraw.Draw(img)
    for _ in range(5200):
        t = rng.random() ** 0.7
        y = HY + t * gh
        span = (0.05 + 0.95 * t) * S[0] * 0.65
        x = VX + rng.uniform(-span, span)
        s = (1.2 + t * 9) * k * rng.uniform(0.6, 1.3)
        a = rng.uniform(0, math.pi)
        c = mix(mix(rng.choice(leafcols), fog, (1 - t) * 0.6), (40, 36, 30), rng.random() * 0.3)
        ca, sa = math.cos(a), math.sin(a)
        pts = [(x + ca * s, y + sa * s * 0.45), (x - sa * s * 0.35, y + ca * s * 0.16),
               (x - ca * s, y - sa * s * 0.45), (x + sa * s * 0.35, y - ca * s * 0.16)]
        d.polygon(pts, fill=c)

    # gravestones on either side of the path, back to front
    stones = []
    for side in (-1, 1):
        for t in (0.06, 0.11, 0.17, 0.25, 0.35, 0.48, 0.64, 0.85, 1.1):
            for row in (0, 1):
                if row == 1 and rng.random() < 0.4:
                    continue
                stones.append((t + row * 0.02, side, row))
    stones.sort()
    for t, side, row in stones:
        y = HY + t * gh * 0.95 + rng.uniform(-2, 2) * k
        depth = (y - HY) / gh
        half = 14 * k + (S[0] * 0.3 - 14 * k) * depth
        scl = 0.06 + 1.5 * depth
        gap = (10 + 40 * scl) * k + row * (40 + 110 * scl) * k
        x = VX + side * (half + gap + rng.uniform(0, 14) * k * scl)
        shape = rng.choice(("round", "point", "round", "obelisk", "cross", "point"))
        h = int((110 + rng.uniform(0, 50) + (50 if shape in ("obelisk", "cross") else 0)) * scl * k)
        w = int(h * (rng.uniform(0.34, 0.44) if shape != "obelisk" else 0.26))
        if w < 6 or h < 10:
            continue
        shade = mix((96, 98, 100), (136, 136, 132), rng.random())
        gs = gravestone(rng, w, h, shape, shade)
        gs = gs.rotate(rng.uniform(-4, 4), BICUBIC, expand=True)
        fogt = 0.82 * (1 - min(1.0, depth)) ** 1.6
        faded = Image.blend(gs.convert("RGB"), Image.new("RGB", gs.size, fog), fogt)
        sh = Image.new("L", (int(w * 2), max(4, int(w * 0.5))), 0)
        ImageDraw.Draw(sh).ellipse([w * 0.2, sh.height * 0.2, w * 1.8, sh.height * 0.8], fill=int(150 * (1 - fogt)))
        sh = sh.filter(ImageFilter.GaussianBlur(max(1, w * 0.06)))
        img.paste((44, 42, 38), (int(x - w + side * w * 0.15), int(y - sh.height * 0.5)), sh)
        img.paste(faded, (int(x - gs.width / 2), int(y - gs.height + gs.height * 0.02)), gs.getchannel("A"))

    # near trees framing the picture
    nm = Image.new("L", S, 0)
    d = ImageDraw.Draw(nm)
    for x, base, hgt, wid in ((40 * k, 800 * k, 1000 * k, 34 * k), (250 * k, 700 * k, 800 * k, 16 * k),
                              (980 * k, 790 * k, 1000 * k, 30 * k), (800 * k, 640 * k, 640 * k, 12 * k)):
        draw_tree(d, rng, x, base, hgt, wid, 255, depth=8)
    img.paste((58, 58, 60), (0, 0), nm.filter(ImageFilter.GaussianBlur(0.6 * k)))
    bark = fractal_noise(rng, (S[0] // 4, S[1] // 4), [3, 1.5]).resize(S, BILINEAR)
    img.paste((36, 36, 38), (0, 0), ImageChops.multiply(nm, bark.point(lambda v: int(v * 0.55))))

    # drifting fog banks over everything, thicker in the middle distance
    fb = fractal_noise(rng, (S[0] // 8, S[1] // 8), [18, 8, 4]).resize(S, BICUBIC)
    fb = level_map(fb, [(0, 0), (0.4, 10), (1, 170)])
    band = level_map(vramp(S), [(0, 50), (0.45, 170), (0.6, 170), (0.8, 60), (1, 10)])
    img.paste(fog, (0, 0), ImageChops.multiply(fb, band))
    vig = radial_map(S, (S[0] / 2, S[1] * 0.55), S[0] * 0.8, S[1] * 0.9).point(lambda v: int(max(0, v - 140) * 1.3))
    img.paste((40, 42, 46), (0, 0), vig)
    img = img.resize((W, H), LANCZOS)
    img = grain(img, rng, 0.04)
    save_jpeg(img, "wood.jpg", quality=90)


# ---------------------------------------------------------------- paper

def make_paper():
    W, H = 534, 400
    rng = random.Random(1016)
    prof = level_map(vramp((W, H)), [(0, 70), (0.1, 110), (0.2, 208), (0.8, 208), (0.9, 110), (1, 70)])
    mot = smooth_noise(rng, (W, H), 14)
    fine = ImageOps.autocontrast(noise(rng, (W, H)).filter(ImageFilter.GaussianBlur(0.7)))
    tex = Image.blend(mot, fine, 0.45)
    g = Image.blend(prof, tex, 0.14)
    img = colormap(g, [(0, (40, 52, 74)), (0.5, (122, 138, 162)), (1, (214, 222, 234))])
    # paper fibres: short wavy strands, some lighter, some darker
    fib = Image.new("L", (W, H), 128)
    d = ImageDraw.Draw(fib)
    for _ in range(1800):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.uniform(0, math.pi)
        ln = rng.uniform(4, 22)
        pts = []
        for j in range(6):
            u = j / 5.0 * ln
            pts.append((x + math.cos(a) * u + math.sin(u * 0.5) * 0.8, y + math.sin(a) * u))
        d.line(pts, fill=rng.choice((112, 118, 122, 136, 140, 146)), width=1)
    fib = fib.filter(ImageFilter.GaussianBlur(0.5))
    img = ImageChops.overlay(img, Image.merge("RGB", (fib, fib, fib)))
    img.convert("RGB").save(out_path("paper.bmp"), "BMP")


# ---------------------------------------------------------------- swirl

def make_swirl():
    W, H = 1024, 768
    rng = random.Random(1017)
    P = 1900
    # soft vertical bands; the twirl below turns them into spiral arms
    cols = []
    for x in range(P):
        u = x / 150.0 + 0.55 * math.sin(x / 260.0)
        v = 0.5 + 0.5 * math.sin(u * 2 * math.pi)
        v2 = 0.5 + 0.5 * math.sin(x / 47.0 + 1.3 * math.sin(x / 130.0))
        cols.append((v, v2))
    band = Image.new("RGB", (P, 1))
    pal_lo, pal_hi, blue = (206, 216, 230), (252, 253, 255), (146, 178, 224)
    data = []
    for v, v2 in cols:
        c = mix(pal_lo, pal_hi, v ** 1.4)
        if v < 0.18:
            c = mix(blue, c, v / 0.18)
        c = mix(c, pal_hi, max(0.0, v2 - 0.82) * 3.5)
        data.append(c)
    band.putdata(data)
    pat = band.resize((P, P), NEAREST)
    marble = fractal_noise(rng, (P // 4, P // 4), [30, 12]).resize((P, P), BICUBIC)
    pat = Image.blend(pat, colormap(marble, [(0, (190, 204, 224)), (1, (250, 252, 255))]), 0.22)
    cx, cy = W * 0.56, H * 0.48
    sx, sy = P / 2.0, P / 2.0
    R = 420.0
    step = 16

    def src(x, y):
        dx, dy = x - cx, y - cy
        r = math.hypot(dx, dy)
        a = 5.2 * math.exp(-(r / R) ** 2) + 0.7 * (1 - min(1.0, r / 900.0))
        ca, sa = math.cos(a), math.sin(a)
        u = dx * ca - dy * sa
        v = dx * sa + dy * ca
        return sx + u + 18 * math.sin(v / 140.0), sy + v

    mesh = []
    for y in range(0, H, step):
        for x in range(0, W, step):
            x1, y1 = min(W, x + step), min(H, y + step)
            q = src(x, y) + src(x, y1) + src(x1, y1) + src(x1, y)
            mesh.append(((x, y, x1, y1), q))
    img = pat.transform((W, H), Image.MESH, mesh, BICUBIC)
    img = img.filter(ImageFilter.GaussianBlur(1.2))
    glow = radial_map((W, H), (cx, cy), 180).point(lambda v: int(max(0, 255 - v) * 0.45))
    img.paste((255, 255, 255), (0, 0), glow.filter(ImageFilter.GaussianBlur(20)))
    edge = radial_map((W, H), (W / 2, H / 2), W * 0.8, H * 0.8).point(lambda v: int(max(0, v - 160) * 0.6))
    img.paste((176, 190, 212), (0, 0), edge)
    img = grain(img, rng, 0.02)
    save_jpeg(img, "swirl.jpg", quality=90)


# ---------------------------------------------------------------- pockets

def make_pockets():
    W, H, k = 80, 107, 4
    ol = (40, 44, 40, 255)
    lw = max(1, k)
    skin = (248, 208, 172, 255)
    green = (52, 140, 66, 255)
    dkgreen = (34, 104, 46, 255)
    lining = (255, 255, 255, 255)

    def P(*pts, dx=0, dy=0):
        return [((x + dx) * k, (y + dy) * k) for x, y in pts]

    frames = []
    for i in range(6):
        ph = math.sin(2 * math.pi * i / 6)
        shrug = 0.8 * max(0.0, ph)
        flap = 1.6 * math.cos(2 * math.pi * i / 6)
        img = Image.new("RGBA", (W * k, H * k), (255, 255, 255, 255))
        d = ImageDraw.Draw(img)
        # legs and shoes
        d.polygon(P((28, 68), (40, 68), (39, 97), (30, 97)), fill=green, outline=ol, width=lw)
        d.polygon(P((40, 68), (52, 68), (50, 97), (41, 97)), fill=green, outline=ol, width=lw)
        d.line(P((40, 70), (40, 97)), fill=ol, width=lw)
        d.ellipse(P((24, 95), (40, 102)), fill=(60, 40, 30, 255))
        d.ellipse(P((40, 95), (56, 102)), fill=(60, 40, 30, 255))
        # pocket linings pulled out at the hips, hanging empty
        for sgn in (-1, 1):
            cx = 40 + sgn * 11
            sw = flap * 0.6 * sgn
            pts = P((cx - sgn * 1, 67), (cx + sgn * 6, 66), (cx + sgn * 12 + sw, 73), (cx + sgn * 13 + sw, 81 + flap * 0.4),
                    (cx + sgn * 9 + sw, 85 + flap * 0.5), (cx + sgn * 5 + sw * 0.5, 83), (cx + sgn * 1, 74))
            d.polygon(pts, fill=lining, outline=(96, 100, 108, 255), width=lw)
            d.line(P((cx + sgn * 4, 70), (cx + sgn * 8 + sw, 80 + flap * 0.4)), fill=(196, 200, 208, 255), width=k)
            d.line(P((cx + sgn * 7, 69), (cx + sgn * 10.5 + sw, 77)), fill=(214, 218, 224, 255), width=max(1, k // 2))
        # jacket
        top = 36 - shrug
        d.polygon(P((24, top + 4), (32, top), (48, top), (56, top + 4), (54, 70), (26, 70)), fill=green, outline=ol, width=lw)
        d.polygon(P((35, top), (40, top + 14), (45, top)), fill=(250, 250, 246, 255))
        d.polygon(P((39, top + 2), (41, top + 2), (41.8, top + 12), (40, top + 15), (38.2, top + 12)),
                  fill=(150, 40, 40, 255))
        d.line(P((33, top), (40, top + 17), (47, top)), fill=ol, width=lw)
        d.line(P((40, top + 17), (40, 70)), fill=dkgreen, width=lw)
        d.ellipse(P((39, 58), (41, 60)), fill=(20, 60, 30, 255))
        # arms reaching down to the pockets
        for sgn in (-1, 1):
            sx = 40 + sgn * 15
            d.polygon(P((sx, top + 4), (sx + sgn * 7, top + 16), (sx + sgn * 4, 64),
                        (sx - sgn * 1, 64), (sx + sgn * 1, top + 17), (sx - sgn * 3, top + 8)), fill=green, outline=ol, width=lw)
            hx = sx + sgn * 1.8
            d.ellipse(P((hx - 3.5, 62), (hx + 3.5, 69.5)), fill=skin, outline=ol, width=lw)
        # head with a frown
        hy = 10 - shrug * 0.6
        d.ellipse(P((28, hy), (52, hy + 27)), fill=skin, outline=ol, width=lw)
        d.chord(P((28, hy - 1), (52, hy + 16)), 190, 350, fill=(90, 60, 40, 255))
        for ex, tilt in ((35, -1), (45, 1)):
            d.ellipse(P((ex - 1.6, hy + 11), (ex + 1.6, hy + 15)), fill=(30, 30, 30, 255))
            d.line(P((ex - 3.2, hy + 9 - tilt * 1.6), (ex + 3.2, hy + 9 + tilt * 1.6)), fill=(70, 50, 30, 255),
                   width=lw)
        d.arc(P((35, hy + 19), (45, hy + 26)), 200, 340, fill=(140, 40, 40, 255), width=lw)
        d.line(P((40, hy + 14), (39, hy + 18), (41, hy + 18)), fill=(200, 150, 120, 255), width=max(1, k // 2))
        # drop of sweat
        d.polygon(P((53.5, hy + 8), (52, hy + 12), (55, hy + 12)), fill=(150, 200, 255, 255))
        d.ellipse(P((52, hy + 10.5), (55, hy + 13.5)), fill=(150, 200, 255, 255))
        # empty-pocket dust puffs
        for j, (px, py) in enumerate(((13, 91), (67, 91))):
            r = 1.2 + 0.6 * ((i + j) % 3)
            d.ellipse(P((px - r, py + flap - r), (px + r, py + flap + r)), outline=(170, 170, 176, 255), width=max(1, k // 2))
        frames.append(img.resize((W, H), LANCZOS).convert("RGB"))
    save_gif("pockets.gif", frames, 140)


# ---------------------------------------------------------------- stars

def make_stars():
    W, H, k = 150, 150, 4
    rng = random.Random(1019)
    # billowy dark clouds: soft noise at a few scales, brighter on their upper rims
    cl = fractal_noise(rng, (W * 2, H * 2), [90, 40, 18, 8], [1.0, 0.6, 0.3, 0.15])
    cl = cl.filter(ImageFilter.GaussianBlur(2)).resize((W, H), LANCZOS)
    sky = vgradient((W, H), [(0, (18, 19, 24)), (1, (40, 41, 48))])
    clouds = colormap(cl, [(0, (20, 21, 26)), (0.42, (38, 40, 46)), (0.72, (84, 86, 94)), (1, (140, 142, 150))])
    base = Image.blend(sky, clouds, 0.85)
    rim = ImageChops.subtract(cl, shift(cl, 0, 4, 255), 1, 0).filter(ImageFilter.GaussianBlur(1.5))
    fill_layer(base, (160, 162, 172), scale_l(rim, 1.4))
    stars = [(38, 40, 15, 0.0), (110, 30, 11, 0.0), (96, 104, 16, 0.0), (30, 112, 9, 0.05)]
    for j in range(14):
        stars.append((rng.uniform(8, W - 8), rng.uniform(8, H - 8), rng.uniform(2.5, 6), rng.uniform(0, 1)))
    frames = []
    for i in range(8):
        t = i / 8.0
        m = Image.new("L", (W * k, H * k), 0)
        d = ImageDraw.Draw(m)
        for x, y, r, ph in stars:
            s = r * (0.7 + 0.3 * math.cos(2 * math.pi * (t + ph)))
            X, Y, R = x * k, y * k, s * k
            th = max(R * 0.1, 0.9 * k)
            d.polygon([(X - R, Y), (X - th, Y - th), (X, Y - R), (X + th, Y - th), (X + R, Y), (X + th, Y + th),
                       (X, Y + R), (X - th, Y + th)], fill=255)
            R2 = R * 0.42
            d.polygon([(X - R2, Y - R2), (X, Y - th), (X + R2, Y - R2), (X + th, Y), (X + R2, Y + R2), (X, Y + th),
                       (X - R2, Y + R2), (X - th, Y)], fill=220)
            c = max(th * 1.6, 1.2 * k)
            d.ellipse([X - c, Y - c, X + c, Y + c], fill=255)
        core = m.resize((W, H), LANCZOS)
        glow = core.filter(ImageFilter.GaussianBlur(3))
        img = ImageChops.add(base, tint(glow, (180, 190, 255), 1.8))
        img = ImageChops.lighter(img, Image.merge("RGB", (core, core, core)))
        frames.append(img)
    save_gif("stars.gif", frames, 120)


# ---------------------------------------------------------------- arrow

def make_arrow():
    W, H, k = 200, 150, 4
    rng = random.Random(1020)
    S = (W * k, H * k)
    bg = colormap(radial_map(S, (S[0] * 0.62, S[1] * 0.4), S[0] * 0.9, S[1] * 1.0),
                  [(0, (40, 96, 178)), (0.5, (16, 52, 120)), (1, (4, 16, 52))])
    # columns of stock figures, receding slightly
    txt = Image.new("L", (S[0] + 200, S[1] + 100), 0)
    d = ImageDraw.Draw(txt)
    f = font("monob", 7.5 * k)
    fs = font("mono", 6.5 * k)
    names = ["BANCO", "CEMEX", "ALFA", "BIMBO", "GMEX", "TELMX", "ELEKT", "WALMX", "KOF", "AMX", "GFNOR", "PE&OL"]
    y = 0
    while y < txt.height:
        x = rng.randint(-40, 0)
        while x < txt.width:
            nm = rng.choice(names)
            val = "%d,%02d" % (rng.randint(8, 980), rng.randint(0, 99))
            ch = rng.uniform(-4, 4)
            s = "%s %s %s%.2f" % (nm, val, "+" if ch >= 0 else "", ch)
            d.text((x, y), s, font=f if rng.random() < 0.4 else fs, fill=rng.randint(90, 235))
            x += int(text_box(d, s, f)[2] + 14 * k)
        y += int(9.5 * k)
    quad = (-40, -30, 120, txt.height, txt.width - 60, txt.height, txt.width + 100, -30)
    txt = txt.transform(S, Image.QUAD, quad, BICUBIC)
    depth = level_map(vramp(S), [(0, 90), (1, 255)])
    txt = ImageChops.multiply(txt, depth)
    far = txt.filter(ImageFilter.GaussianBlur(1.5 * k))
    txt = Image.composite(txt, far, level_map(vramp(S), [(0, 0), (0.6, 255), (1, 255)]))
    bg = ImageChops.add(bg, tint(txt, (120, 190, 255), 0.85))
    # faint chart grid
    dg = ImageDraw.Draw(bg)
    for gy in range(0, S[1], 22 * k):
        dg.line([0, gy, S[0], gy], fill=(60, 110, 190), width=1)
    # broad arrow rising to the upper right
    pts = [(8, 132), (48, 100), (70, 110), (108, 70), (128, 80), (160, 46)]
    hw = 8.5
    left, right = [], []
    for j, (x, y) in enumerate(pts):
        if j == 0:
            dx, dy = pts[1][0] - x, pts[1][1] - y
        elif j == len(pts) - 1:
            dx, dy = x - pts[j - 1][0], y - pts[j - 1][1]
        else:
            ax, ay = x - pts[j - 1][0], y - pts[j - 1][1]
            bx, by = pts[j + 1][0] - x, pts[j + 1][1] - y
            la, lb = math.hypot(ax, ay), math.hypot(bx, by)
            dx, dy = ax / la + bx / lb, ay / la + by / lb
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * hw, y + ny * hw))
        right.append((x - nx * hw, y - ny * hw))
    ex, ey = pts[-1]
    ux, uy = (ex - pts[-2][0]), (ey - pts[-2][1])
    ul = math.hypot(ux, uy)
    ux, uy = ux / ul, uy / ul
    nx, ny = -uy, ux
    head = [(ex + nx * hw * 2.3, ey + ny * hw * 2.3), (ex + ux * 30, ey + uy * 30), (ex - nx * hw * 2.3, ey - ny * hw * 2.3)]
    poly = left + [head[0], head[1], head[2]] + right[::-1]
    am = Image.new("L", S, 0)
    ImageDraw.Draw(am).polygon([(x * k, y * k) for x, y in poly], fill=255)
    shadow = shift(am, 3 * k, 4 * k).filter(ImageFilter.GaussianBlur(3 * k))
    fill_layer(bg, (0, 8, 30), scale_l(shadow, 0.7))
    glow = am.filter(ImageFilter.GaussianBlur(5 * k))
    bg = ImageChops.add(bg, tint(glow, (40, 120, 255), 0.7))
    fillg = hgradient(S, [(0, (70, 130, 220)), (0.5, (150, 200, 255)), (1, (240, 250, 255))])
    shine = vgradient(S, [(0, (255, 255, 255)), (1, (120, 150, 200))])
    fillg = ImageChops.multiply(fillg, shine)
    bg.paste(fillg, (0, 0), scale_l(am, 0.92))
    edge = ImageChops.subtract(am, am.filter(ImageFilter.MinFilter(5)))
    fill_layer(bg, (235, 245, 255), edge)
    img = bg.resize((W, H), LANCZOS)
    img = grain(img, rng, 0.03)
    save_jpeg(img, "arrow.jpg", quality=90)


# ---------------------------------------------------------------- main

def main():
    global OUT
    if len(sys.argv) > 2:
        sys.exit("usage: genpictures.py [FOLDER]")
    if len(sys.argv) == 2:
        OUT = os.path.abspath(sys.argv[1])
    os.makedirs(OUT, exist_ok=True)
    for fn in (make_icon, make_enter, make_exit, make_credits, make_collage, make_house, make_banknotes,
               make_eraser, make_back, make_next, make_hatched, make_divider, make_moneyman, make_spheres,
               make_wood, make_paper, make_swirl, make_pockets, make_stars, make_arrow):
        fn()


if __name__ == "__main__":
    main()
