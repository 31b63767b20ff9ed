# SPDX-License-Identifier: GPL-2.0-or-later
"""The grandstand photograph behind the race track.

A small 3-D scene (metres: x along the stand, y up, z into the stand away
from the track) is projected through a pinhole camera and painted back to
front on a supersampled float canvas, then aged like an old print: soft
focus, grain, vignetting, a lifted black and a few specks of dust.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

WIDTH, HEIGHT = 363, 256
SS = 4  # supersampling: detail is drawn at 4x and averaged down

# Stand geometry.
ROWS = 15
ROW_DEPTH = 0.8
ROW_RISE = 0.36
FLOOR0 = 1.1          # floor of the lowest row, above the front steps
STAND_END = 62.0
BACK_Z = ROWS * ROW_DEPTH
ROOF_FRONT_Z, ROOF_FRONT_Y = -0.7, 8.9
ROOF_BACK_Y = 9.7
COLUMN_Z = -0.45
COLUMN_TOP = 8.2
COLUMN_XS = [-2.0 + 5.0 * i for i in range(13)]
AISLES = [(14.6, 15.6), (29.6, 30.6), (44.6, 45.6)]
STEP_RISE, STEP_TREAD, STEPS = 0.18, 0.45, 3

# Sunlight enters from the open front, high and a little from the right.
SUN = np.array([0.45, 1.0, -0.62])
SUN = SUN / np.linalg.norm(SUN)


class Camera:
    """Pinhole camera, level (verticals stay vertical) with a rising front."""

    def __init__(self, pos, yaw_deg, fov_deg, horizon):
        self.pos = np.asarray(pos, float)
        a = math.radians(yaw_deg)
        self.fwd = np.array([math.sin(a), 0.0, math.cos(a)])
        self.right = np.array([math.cos(a), 0.0, -math.sin(a)])
        self.up = np.array([0.0, 1.0, 0.0])
        self.w, self.h = WIDTH * SS, HEIGHT * SS
        self.f = (self.w / 2) / math.tan(math.radians(fov_deg) / 2)
        self.cx, self.cy = self.w / 2, horizon * self.h

    def project(self, pts):
        p = np.asarray(pts, float) - self.pos
        d = p @ self.fwd
        d = np.maximum(d, 0.05)
        u = self.cx + self.f * (p @ self.right) / d
        v = self.cy - self.f * (p @ self.up) / d
        return u, v, d

    def point(self, x, y, z):
        u, v, d = self.project([[x, y, z]])
        return float(u[0]), float(v[0]), float(d[0])

    def scale(self, depth):
        """Pixels per metre at a given depth."""
        return self.f / depth


def in_sun(y, z):
    """A point is sunlit when its ray to the sun passes in front of the roof."""
    t = (ROOF_FRONT_Y - y) / SUN[1]
    return z + t * SUN[2] < ROOF_FRONT_Z


def shade_at(y, z):
    """Brightness factor for an upright surface under the roof."""
    if in_sun(y, z):
        return 1.0
    # Sky light falls off with depth under the roof.
    return 0.80 - 0.022 * max(0.0, z)


class Painter:
    def __init__(self, cam, rng):
        self.cam = cam
        self.rng = rng
        self.img = Image.new("F", (cam.w, cam.h), 0.0)
        self.draw = ImageDraw.Draw(self.img)

    def poly(self, pts3, tone):
        u, v, d = self.cam.project(pts3)
        if np.all(d <= 0.06):
            return
        self.draw.polygon(list(zip(u.tolist(), v.tolist())), fill=float(tone))

    def poly2(self, pts, tone):
        self.draw.polygon([(float(x), float(y)) for x, y in pts], fill=float(tone))

    def ellipse(self, cx, cy, rx, ry, tone):
        self.draw.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=float(tone))

    def rect(self, x0, y0, x1, y1, tone):
        self.draw.rectangle([min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)],
                            fill=float(tone))

    def line(self, pts, tone, width):
        self.draw.line([(float(x), float(y)) for x, y in pts], fill=float(tone),
                       width=max(1, int(round(width))))


# ---------------------------------------------------------------- background

def paint_sky_and_ground(p):
    cam = p.cam
    h, w = cam.h, cam.w
    yy = np.arange(h, dtype=np.float32)[:, None]
    xx = np.arange(w, dtype=np.float32)[None, :]
    # Old orthochromatic plates blow the sky out to a pale, nearly flat tone.
    sky = 0.90 - 0.10 * (1 - yy / cam.cy) + 0.04 * (xx / w)
    base = np.array(sky * np.ones((1, w), np.float32), np.float32)
    p.img = Image.fromarray(base, "F")
    p.draw = ImageDraw.Draw(p.img)
    # Distant trees along the far side of the course.
    rng = p.rng
    xs = np.linspace(-40, 140, 220)
    pts = []
    for x in xs:
        top = 6.0 + 3.0 * rng.random() + 2.0 * math.sin(x * 0.21)
        pts.append((x, top, 120.0))
    u, v, _ = cam.project(pts)
    _, hv, _ = cam.point(0, 0, 120.0)
    outline = list(zip(u.tolist(), v.tolist()))
    outline += [(outline[-1][0], hv + 4), (outline[0][0], hv + 4)]
    p.draw.polygon(outline, fill=0.62)
    # Lawn and gravel in front of the stand, lit by the sun.
    g = [(-60, 0, -0.1), (140, 0, -0.1), (140, 0, -200), (-60, 0, -200)]
    p.poly(g, 0.74)
    _, vfar, _ = cam.point(0, 0, 300.0)
    arr = np.asarray(p.img).copy()
    rows = np.arange(h)[:, None]
    below = rows > vfar + 2
    # The lawn darkens a little towards the camera, away from the sunlit gravel.
    grad = np.clip((rows - vfar) / (h - vfar), 0, 1)
    arr = np.where(below, arr - 0.10 * grad, arr)
    p.img = Image.fromarray(arr.astype(np.float32), "F")
    p.draw = ImageDraw.Draw(p.img)


def paint_shell(p):
    """Back wall, roof underside with rafters and trusses, far end wall."""
    x0, x1 = -8.0, STAND_END
    top_back = ROOF_BACK_Y
    p.poly([(x0, 0, BACK_Z), (x1, 0, BACK_Z), (x1, top_back, BACK_Z), (x0, top_back, BACK_Z)], 0.13)
    # Far end wall of the stand, in deep shade.
    p.poly([(x1, 0, -0.2), (x1, 0, BACK_Z), (x1, top_back, BACK_Z), (x1, ROOF_FRONT_Y, ROOF_FRONT_Z)], 0.20)
    # Roof underside: slightly lighter towards the open front.
    n = 24
    for i in range(n):
        za = ROOF_FRONT_Z + (BACK_Z - ROOF_FRONT_Z) * i / n
        zb = ROOF_FRONT_Z + (BACK_Z - ROOF_FRONT_Z) * (i + 1) / n
        ya = ROOF_FRONT_Y + (top_back - ROOF_FRONT_Y) * i / n
        yb = ROOF_FRONT_Y + (top_back - ROOF_FRONT_Y) * (i + 1) / n
        tone = 0.30 - 0.17 * i / n
        p.poly([(x0, ya, za), (x1, ya, za), (x1, yb, zb), (x0, yb, zb)], tone)

    def roof_y(z):
        return ROOF_FRONT_Y + (top_back - ROOF_FRONT_Y) * (z - ROOF_FRONT_Z) / (BACK_Z - ROOF_FRONT_Z)

    # Purlins along the stand.
    for j in range(1, 9):
        z = ROOF_FRONT_Z + (BACK_Z - ROOF_FRONT_Z) * j / 9
        y = roof_y(z)
        p.poly([(x0, y - 0.14, z), (x1, y - 0.14, z), (x1, y, z + 0.1), (x0, y, z + 0.1)],
               0.34 - 0.02 * j)
    # Rafters from front to back.
    x = x0
    while x < x1:
        tone = 0.36
        p.poly([(x, ROOF_FRONT_Y - 0.1, ROOF_FRONT_Z), (x + 0.09, ROOF_FRONT_Y - 0.1, ROOF_FRONT_Z),
                (x + 0.09, top_back - 0.1, BACK_Z), (x, top_back - 0.1, BACK_Z)], tone)
        x += 1.25
    # Iron trusses above each column, a bottom chord with diagonal web.
    for cx in COLUMN_XS:
        lo = 7.9
        zs = np.linspace(ROOF_FRONT_Z + 0.3, BACK_Z, 9)
        for a, b in zip(zs[:-1], zs[1:]):
            ya, yb = roof_y(a), roof_y(b)
            p.poly([(cx, lo + (ya - lo) * 0.25, a), (cx + 0.05, lo + (ya - lo) * 0.25, a),
                    (cx + 0.05, yb - 0.05, b), (cx, yb - 0.05, b)], 0.40)
        p.poly([(cx, lo, ROOF_FRONT_Z), (cx + 0.12, lo, ROOF_FRONT_Z),
                (cx + 0.12, top_back - 0.9, BACK_Z), (cx, top_back - 0.9, BACK_Z)], 0.42)


# ---------------------------------------------------------------- spectators

HAT_BOATER, HAT_BOWLER, HAT_TOPPER, HAT_LADY, HAT_CAP, HAT_NONE = range(6)


def pick_hat(rng):
    r = rng.random()
    if r < 0.38:
        return HAT_BOATER
    if r < 0.64:
        return HAT_BOWLER
    if r < 0.72:
        return HAT_TOPPER
    if r < 0.90:
        return HAT_LADY
    if r < 0.97:
        return HAT_CAP
    return HAT_NONE


def paint_person(p, u, v, s, light, rng, standing=False, facing=0.0):
    """One spectator; (u, v) is the seat on screen, s pixels per metre."""
    lady = rng.random() < 0.22
    hat = HAT_LADY if lady and rng.random() < 0.85 else pick_hat(rng)
    if lady and hat != HAT_LADY:
        hat = HAT_NONE
    lean = (rng.random() - 0.5) * 0.06 * s
    body_h = (0.62 + 0.06 * rng.random()) * s
    if standing:
        body_h += 0.55 * s
    shoulder = (0.44 + 0.08 * rng.random()) * s
    if lady:
        coat = 0.62 + 0.30 * rng.random() if rng.random() < 0.6 else 0.16 + 0.2 * rng.random()
    else:
        coat = 0.06 + 0.16 * rng.random() if rng.random() < 0.85 else 0.35 + 0.3 * rng.random()
    top = v - body_h
    cx = u + lean
    # Torso: a trapezoid with rounded shoulders.
    p.poly2([(u - shoulder * 0.55, v + 0.25 * s), (u + shoulder * 0.55, v + 0.25 * s),
             (cx + shoulder * 0.5, top + 0.10 * s), (cx - shoulder * 0.5, top + 0.10 * s)], coat * light)
    p.ellipse(cx, top + 0.12 * s, shoulder * 0.5, 0.10 * s, coat * light)
    # Sunlit side of the coat.
    if s > 30:
        p.poly2([(cx + shoulder * 0.25, top + 0.12 * s), (cx + shoulder * 0.5, top + 0.12 * s),
                 (u + shoulder * 0.55, v + 0.25 * s), (u + shoulder * 0.3, v + 0.25 * s)],
                min(1.0, coat * light * 1.25 + 0.03))
    # White collar and shirt front on the men.
    if not lady and s > 14:
        p.poly2([(cx - 0.07 * s, top + 0.02 * s), (cx + 0.07 * s, top + 0.02 * s),
                 (cx, top + 0.22 * s)], 0.85 * light)
    head_r = (0.085 + 0.01 * rng.random()) * s
    hy = top - 0.08 * s
    face = (0.60 + 0.12 * rng.random()) * light
    p.ellipse(cx + facing * head_r * 0.2, hy, head_r, head_r * 1.2, face)
    if s > 40:
        # Shadowed side of the face and a hint of eyes, moustache.
        p.ellipse(cx - head_r * 0.55 + facing * head_r * 0.2, hy, head_r * 0.45, head_r * 1.05, face * 0.75)
        ey = hy - head_r * 0.1
        for ex in (-0.35, 0.35):
            p.ellipse(cx + ex * head_r + facing * head_r * 0.3, ey, head_r * 0.12, head_r * 0.09, face * 0.45)
        if not lady and rng.random() < 0.6:
            p.ellipse(cx + facing * head_r * 0.3, hy + head_r * 0.45, head_r * 0.38, head_r * 0.12, face * 0.35)
    hat_top = hy - head_r * 0.55
    paint_hat(p, hat, cx, hat_top, head_r, light, rng)


def paint_hat(p, hat, cx, y, r, light, rng):
    if hat == HAT_NONE:
        return
    if hat == HAT_BOATER:
        straw = (0.78 + 0.15 * rng.random()) * light
        p.ellipse(cx, y + r * 0.1, r * 1.75, r * 0.32, straw * 0.92)
        p.rect(cx - r * 1.05, y - r * 0.75, cx + r * 1.05, y + r * 0.1, straw)
        p.rect(cx - r * 1.05, y - r * 0.28, cx + r * 1.05, y + r * 0.05, 0.12 * light)
        p.ellipse(cx, y - r * 0.75, r * 1.05, r * 0.18, min(1.0, straw * 1.08))
    elif hat == HAT_BOWLER:
        felt = (0.06 + 0.12 * rng.random()) * light
        p.ellipse(cx, y + r * 0.12, r * 1.45, r * 0.26, felt)
        p.draw.chord([cx - r * 1.1, y - r * 1.25, cx + r * 1.1, y + r * 0.9], 180, 360, fill=float(felt))
        if r > 6:
            p.draw.arc([cx - r * 0.8, y - r * 1.0, cx + r * 0.9, y + r * 0.5], 250, 320,
                       fill=float(min(1.0, felt + 0.35 * light)), width=max(1, int(r * 0.15)))
    elif hat == HAT_TOPPER:
        silk = (0.05 + 0.08 * rng.random()) * light
        p.ellipse(cx, y + r * 0.1, r * 1.5, r * 0.26, silk)
        p.poly2([(cx - r * 1.0, y + r * 0.1), (cx + r * 1.0, y + r * 0.1),
                 (cx + r * 1.1, y - r * 1.9), (cx - r * 1.1, y - r * 1.9)], silk)
        if r > 6:
            p.rect(cx + r * 0.35, y - r * 1.8, cx + r * 0.6, y, min(1.0, silk + 0.3 * light))
    elif hat == HAT_LADY:
        tone = (0.30 + 0.65 * rng.random()) * light
        brim = r * (2.1 + 0.9 * rng.random())
        p.ellipse(cx, y + r * 0.15, brim, r * 0.5, tone)
        p.draw.chord([cx - r * 1.1, y - r * 1.2, cx + r * 1.1, y + r * 0.9], 180, 360, fill=float(tone))
        # Plumes, bows or flowers on top.
        trim = (0.9 if tone < 0.5 else 0.25) * light
        k = 1 + int(rng.random() * 3)
        for _ in range(k):
            dx = (rng.random() - 0.5) * brim
            p.ellipse(cx + dx, y - r * 0.6, r * 0.45, r * 0.35, trim)
    elif hat == HAT_CAP:
        cloth = (0.25 + 0.3 * rng.random()) * light
        p.draw.chord([cx - r * 1.15, y - r * 0.8, cx + r * 1.15, y + r * 0.7], 180, 360, fill=float(cloth))
        p.ellipse(cx + r * 0.7, y, r * 0.8, r * 0.2, cloth * 0.8)


def paint_rows(p):
    cam, rng = p.cam, p.rng
    for k in range(ROWS - 1, -1, -1):
        z_front = k * ROW_DEPTH
        z_back = z_front + ROW_DEPTH
        floor = FLOOR0 + k * ROW_RISE
        # Tread and riser of this row.
        lit = shade_at(floor, z_front)
        p.poly([(-8, floor, z_front), (STAND_END, floor, z_front),
                (STAND_END, floor, z_back), (-8, floor, z_back)], 0.45 * lit)
        p.poly([(-8, floor - ROW_RISE, z_front), (STAND_END, floor - ROW_RISE, z_front),
                (STAND_END, floor, z_front), (-8, floor, z_front)], 0.62 * lit)
        # Bench seats.
        p.poly([(-8, floor + 0.42, z_front + 0.35), (STAND_END, floor + 0.42, z_front + 0.35),
                (STAND_END, floor + 0.47, z_front + 0.5), (-8, floor + 0.47, z_front + 0.5)], 0.55 * lit)
        # Spectators, far end first so nearer ones overlap them.
        seats = []
        x = STAND_END - 0.4 - rng.random() * 0.3
        while x > -1.0:
            in_aisle = any(a - 0.15 <= x <= b + 0.15 for a, b in AISLES)
            if not in_aisle and rng.random() < 0.93:
                seats.append(x + (rng.random() - 0.5) * 0.12)
            x -= 0.50 + 0.12 * rng.random()
        for x in seats:
            z = z_front + 0.45 + (rng.random() - 0.5) * 0.12
            seat_y = floor + 0.45
            u, v, d = cam.point(x, seat_y, z)
            if d < 0.5:
                continue
            s = cam.scale(d)
            light = shade_at(seat_y + 0.8, z) * (0.9 + 0.2 * rng.random())
            standing = rng.random() < 0.04
            facing = float(np.clip((cam.pos[0] - x) / 20.0, -1, 1))
            paint_person(p, u, v, s, light, rng, standing, facing)
        # Aisle steps (half-height steps) climbing through the stand.
        for a, b in AISLES:
            for half in (0, 1):
                y = floor - ROW_RISE + ROW_RISE * (half + 1) / 2
                z0 = z_front + ROW_DEPTH * half / 2
                p.poly([(a, y, z0), (b, y, z0), (b, y, z0 + ROW_DEPTH / 2), (a, y, z0 + ROW_DEPTH / 2)],
                       0.70 * lit)
                p.poly([(a, y - ROW_RISE / 2, z0), (b, y - ROW_RISE / 2, z0), (b, y, z0), (a, y, z0)],
                       0.50 * lit)


def paint_front(p):
    """Railing before the lowest row, the front wall and the broad steps."""
    cam = p.cam
    top = FLOOR0
    # Front wall below the lowest row.
    base = STEP_RISE * STEPS
    p.poly([(-8, base, 0.0), (STAND_END, base, 0.0), (STAND_END, top, 0.0), (-8, top, 0.0)], 0.80)
    # Panelling on the wall.
    x = -8.0
    while x < STAND_END:
        p.poly([(x + 0.1, base + 0.08, -0.01), (x + 1.3, base + 0.08, -0.01),
                (x + 1.3, top - 0.08, -0.01), (x + 0.1, top - 0.08, -0.01)], 0.70)
        x += 1.5
    # Broad steps down to the lawn.
    for i in range(STEPS):
        y = base - STEP_RISE * i
        z = -STEP_TREAD * (i + 1)
        p.poly([(-8, y, z), (STAND_END, y, z), (STAND_END, y, z + STEP_TREAD), (-8, y, z + STEP_TREAD)], 0.86)
        p.poly([(-8, y - STEP_RISE, z), (STAND_END, y - STEP_RISE, z), (STAND_END, y, z), (-8, y, z)], 0.60)
        p.poly([(-8, y - 0.03, z), (STAND_END, y - 0.03, z), (STAND_END, y, z), (-8, y, z)], 0.95)
    # Railing: white top rail and balusters.
    rail_y = top + 0.95
    x = STAND_END
    while x > -8:
        u0, v0, d = cam.point(x, top, 0.02)
        u1, v1, _ = cam.point(x, rail_y, 0.02)
        if d > 0.5:
            w = max(1.0, 0.05 * cam.scale(d))
            p.line([(u0, v0), (u1, v1)], 0.82, w)
        x -= 0.25
    p.poly([(-8, rail_y, 0.0), (STAND_END, rail_y, 0.0), (STAND_END, rail_y + 0.07, 0.0),
            (-8, rail_y + 0.07, 0.0)], 0.93)
    p.poly([(-8, rail_y - 0.04, 0.02), (STAND_END, rail_y - 0.04, 0.02), (STAND_END, rail_y, 0.02),
            (-8, rail_y, 0.02)], 0.55)
    p.poly([(-8, top + 0.12, 0.02), (STAND_END, top + 0.12, 0.02), (STAND_END, top + 0.18, 0.02),
            (-8, top + 0.18, 0.02)], 0.85)


# ---------------------------------------------------------------- iron work

def paint_column(p, x, z, y0, y1, radius, reach, ornate):
    """A cast-iron column standing on y0 and carrying a beam at y1: plinth,
    ringed base, fluted shaft, leafy capital, lacy brackets reaching out."""
    cam = p.cam
    u_b, v_b, d = cam.point(x, y0, z)
    _, v_t, _ = cam.point(x, y1, z)
    s = cam.scale(d)
    r = radius * s
    # Cylinder shading: light comes from the front right.
    # Facet angle 0 faces the camera, +90 degrees faces screen right.
    lit_dir = math.atan2(float(SUN @ cam.right), float(-(SUN @ cam.fwd)))
    n = max(8, int(1.5 * r))
    for i in range(n):
        a0 = -math.pi / 2 + math.pi * i / n
        a1 = -math.pi / 2 + math.pi * (i + 1) / n
        xa, xb = math.sin(a0) * r, math.sin(a1) * r
        lam = max(0.0, math.cos((a0 + a1) / 2 - lit_dir))
        tone = 0.30 + 0.58 * lam
        # Flutes catch a dark line each.
        if ornate and i % 4 == 0:
            tone *= 0.70
        p.rect(u_b + xa, v_t, u_b + xb, v_b, tone)

    def vy(y):
        return cam.point(x, y, z)[1]

    def band(ya, yb, half, tone):
        va, vb = vy(ya), vy(yb)
        for i in range(7):
            w = half * (1 - i / 8)
            t = tone * (0.55 + 0.45 * (i / 6))
            p.rect(u_b - w + half * 0.2 * i / 7, va, u_b + w, vb, t)

    m = 1.0 if not ornate else 1.1
    # Base: square plinth, then a stack of mouldings.
    band(y0, y0 + 0.38 * m, r * 1.7, 0.70)
    band(y0 + 0.38 * m, y0 + 0.46 * m, r * 1.55, 0.86)
    band(y0 + 0.46 * m, y0 + 0.58 * m, r * 1.35, 0.62)
    band(y0 + 0.58 * m, y0 + 0.66 * m, r * 1.2, 0.84)
    band(y0 + 0.66 * m, y0 + 0.72 * m, r * 1.08, 0.55)
    if ornate:
        # A cast band of leaves around the lower shaft.
        band(y0 + 1.05, y0 + 1.12, r * 1.12, 0.82)
        la, lb = vy(y0 + 1.12), vy(y0 + 1.45)
        for i in range(6):
            f = (i + 0.5) / 6 - 0.5
            lx = u_b + f * r * 1.9
            tone = 0.35 + 0.5 * max(0.0, 0.5 + f)
            p.poly2([(lx - r * 0.18, la), (lx + r * 0.18, la), (lx + f * r * 0.2, lb)], tone)
        band(y0 + 1.45, y0 + 1.5, r * 1.06, 0.78)
    # Brackets: quarter-round iron spandrels springing from a collar below the
    # capital and reaching out along the beam, with rings in the corners.
    spring = vy(y1 - 1.25)
    for side in ((-1, 1) if reach else ()):
        ax, ay, _ = cam.point(x + side * reach, y1, z)
        lw = max(1.0, r * 0.14)
        tone = 0.50
        pts = []
        for i in range(25):
            t = i / 24
            bx = u_b + side * r + (ax - u_b - side * r) * (1 - math.cos(t * math.pi / 2))
            by = spring + (ay - spring) * math.sin(t * math.pi / 2)
            pts.append((bx, by))
        p.line(pts, tone, lw)
        p.line([(u_b + side * r, ay), (ax, ay)], tone, lw)
        span = abs(ax - u_b)
        if span * 0.15 > 2:
            for k, frac in enumerate((0.42, 0.68, 0.88)):
                cx = u_b + (ax - u_b) * frac
                cr = span * 0.15 * (1.0 - 0.28 * k)
                p.draw.ellipse([cx - cr, ay + lw * 0.5, cx + cr, ay + lw * 0.5 + 2 * cr],
                               outline=tone, width=max(1, int(lw * 0.6)))
    band(y1 - 1.32, y1 - 1.22, r * 1.12, 0.80)
    # Capital: a bell with two rows of curling leaves, corner volutes and a
    # moulded abacus right under the beam.
    cap0, cap1 = y1 - 0.62, y1 - 0.08
    vc0, vc1 = vy(cap0), vy(cap1)
    band(cap0 - 0.07, cap0, r * 1.12, 0.82)
    hgt = vc0 - vc1

    def lit(f):
        # f runs -0.5 (left) .. 0.5 (right) across the capital.
        return max(0.0, math.cos(f * math.pi - lit_dir))

    # Bell, shaded like the shaft.
    nb = 10
    for i in range(nb):
        fa, fb = i / nb - 0.5, (i + 1) / nb - 0.5
        p.poly2([(u_b + 2 * fa * r, vc0), (u_b + 2 * fb * r, vc0),
                 (u_b + 3.4 * fb * r, vc1), (u_b + 3.4 * fa * r, vc1)], 0.20 + 0.45 * lit(0.5 * (fa + fb)))

    def leaf(f, base_y, tip_y, w, bend):
        """An acanthus leaf: lobed sides, a tip that curls outwards over its
        own shadow, lit half and shaded half either side of the midrib."""
        lx = u_b + f * r * 2.0
        tx = lx + f * r * bend
        hl = base_y - tip_y
        mid = [(lx, base_y), (tx, tip_y + hl * 0.15)]
        left = [(lx - w, base_y), (lx - w * 1.05 + (tx - lx) * 0.4, base_y - hl * 0.4),
                (lx - w * 0.75 + (tx - lx) * 0.5, base_y - hl * 0.5),
                (tx - w * 0.85, tip_y + hl * 0.22)]
        right = [(lx + w, base_y), (lx + w * 1.05 + (tx - lx) * 0.4, base_y - hl * 0.4),
                 (lx + w * 0.75 + (tx - lx) * 0.5, base_y - hl * 0.5),
                 (tx + w * 0.85, tip_y + hl * 0.22)]
        t = 0.42 + 0.5 * lit(f)
        p.poly2(left + mid[::-1], t * 0.72)
        p.poly2(right + mid[::-1], min(1.0, t * 1.05))
        # The curled-over tip and the shadow it throws.
        cx = tx + f * r * 0.35
        p.poly2([(tx - w * 0.85, tip_y + hl * 0.22), (tx + w * 0.85, tip_y + hl * 0.22),
                 (cx + w * 0.6, tip_y + hl * 0.30), (cx - w * 0.6, tip_y + hl * 0.30)], t * 0.40)
        p.ellipse(cx, tip_y + hl * 0.1, w * 0.8, hl * 0.13, min(1.0, t * 1.12))
        p.line(mid, t * 0.5, max(1, r * 0.05))

    if ornate:
        for i in range(5):
            leaf((i + 0.5) / 5 - 0.5 + 0.02, vc0, vc0 - hgt * 0.8, r * 0.30, 1.1)
        for i in range(6):
            leaf((i + 0.5) / 6 - 0.5, vc0, vc0 - hgt * 0.45, r * 0.27, 0.7)
    else:
        for i in range(5):
            leaf((i + 0.5) / 5 - 0.5, vc0, vc0 - hgt * 0.65, r * 0.3, 0.9)
    for side in (-1, 1):
        cx = u_b + side * r * 1.65
        cy = vc1 + hgt * 0.2
        vr = r * 0.40
        tone = 0.40 + 0.5 * lit(0.5 * side)
        p.ellipse(cx, cy + vr * 0.25, vr * 1.05, vr * 1.05, 0.22)
        for k in range(3):
            rr = vr * (1.0 - 0.3 * k)
            off = side * vr * 0.12 * k
            p.ellipse(cx + off, cy, rr, rr, tone if k % 2 == 0 else tone * 0.55)
    p.rect(u_b - r * 2.1, vc1 - hgt * 0.12, u_b + r * 2.1, vc1, 0.78)
    p.rect(u_b - r * 2.1, vc1 - hgt * 0.12, u_b - r * 0.7, vc1, 0.52)
    p.rect(u_b - r * 2.2, vc1 - hgt * 0.17, u_b + r * 2.2, vc1 - hgt * 0.12, 0.90)
    p.rect(u_b - r * 2.1, vc1, u_b + r * 2.1, vc1 + hgt * 0.025, 0.25)


def paint_fascia(p):
    """Front beam of the roof with a fretted valance hanging from it."""
    cam = p.cam
    z = ROOF_FRONT_Z
    x0, x1 = -8.0, STAND_END + 0.5
    y_lo = ROOF_FRONT_Y - 0.75
    p.poly([(x0, y_lo, z), (x1, y_lo, z), (x1, ROOF_FRONT_Y + 0.25, z), (x0, ROOF_FRONT_Y + 0.25, z)], 0.78)
    p.poly([(x0, y_lo, z), (x1, y_lo, z), (x1, y_lo + 0.12, z), (x0, y_lo + 0.12, z)], 0.50)
    p.poly([(x0, ROOF_FRONT_Y + 0.1, z), (x1, ROOF_FRONT_Y + 0.1, z), (x1, ROOF_FRONT_Y + 0.25, z),
            (x0, ROOF_FRONT_Y + 0.25, z)], 0.62)
    # Valance: a row of pointed boards hanging below the beam.
    x = x1
    w = 0.22
    while x > x0:
        a = cam.point(x, y_lo, z)
        b = cam.point(x - w, y_lo, z)
        c = cam.point(x - w / 2, y_lo - 0.38, z)
        if a[2] > 0.5:
            p.poly2([(a[0], a[1]), (b[0], b[1]), (c[0], c[1])], 0.83)
            # A small round hole through each board.
            hx, hy, hd = cam.point(x - w / 2, y_lo - 0.12, z)
            hr = 0.035 * cam.scale(hd)
            if hr > 0.8:
                p.ellipse(hx, hy, hr, hr, 0.25)
        x -= w


# ---------------------------------------------------------------- chairs

def paint_chair(p, x, y0, z, facing_deg, light):
    """A wicker tub chair: round seat, a back curving round behind it and
    sloping down into the arms, woven all over."""
    cam = p.cam
    R = 0.32
    face = math.radians(facing_deg)

    def ring(angles, heights):
        pts = [(x + R * math.cos(a), y0 + h, z + R * math.sin(a)) for a, h in zip(angles, heights)]
        u, v, _ = cam.project(pts)
        return list(zip(u.tolist(), v.tolist()))

    _, _, d = cam.point(x, y0, z)
    s = cam.scale(d)
    base = 0.70 * light
    full = np.linspace(0, 2 * math.pi, 40, endpoint=False)
    # Shadow on the ground and the woven drum below the seat.
    sh = ring(full, np.zeros_like(full))
    p.poly2([(a + 0.12 * s, b + 0.01 * s) for a, b in sh], 0.42 * light)
    low = ring(full, np.full_like(full, 0.06))
    high = ring(full, np.full_like(full, 0.42))
    # The drum's outline is the hull of its two rims.
    p.poly2(convex_hull(low + high), base * 0.80)
    for a in np.linspace(0, 2 * math.pi, 28, endpoint=False):
        c = math.cos(a - math.atan2(cam.pos[2] - z, cam.pos[0] - x))
        if c > 0:
            l0 = ring([a], [0.06])[0]
            l1 = ring([a], [0.42])[0]
            p.line([l0, l1], base * 0.55, max(1, 0.012 * s))
    for h in (0.16, 0.28):
        p.line(ring(full, np.full_like(full, h)) + [ring([0.0], [h])[0]], base * 0.62, max(1, 0.012 * s))
    # Back: a tall fan behind the seat, flaring outwards as it rises and
    # sweeping down into the arms at the sides.
    back_a = face + np.linspace(math.radians(70), math.radians(290), 40)
    rel = np.abs(((back_a - face) % (2 * math.pi)) - math.pi) / math.radians(110)
    back_h = 0.66 + 0.70 * (1 - rel ** 1.6)

    def flared(angles, heights):
        pts = []
        for a, h in zip(angles, heights):
            rr = R * (1.0 + 0.55 * max(0.0, h - 0.42))
            pts.append((x + rr * math.cos(a), y0 + h, z + rr * math.sin(a)))
        u, v, _ = cam.project(pts)
        return list(zip(u.tolist(), v.tolist()))

    # The back as narrow panels, far ones first, each showing its inner or
    # outer face; panels behind the seat go before the cushion.
    centre = np.array([x, y0 + 0.42, z])
    panels = []
    for i in range(len(back_a) - 1):
        a0, a1 = back_a[i], back_a[i + 1]
        h0, h1 = back_h[i], back_h[i + 1]
        am = 0.5 * (a0 + a1)
        mid = np.array([x + R * math.cos(am), y0 + 0.6, z + R * math.sin(am)])
        dist = float(np.linalg.norm(mid - cam.pos))
        outer = float(np.dot([math.cos(am), 0.0, math.sin(am)], cam.pos - mid)) > 0
        panels.append((dist, a0, a1, h0, h1, outer, am))
    panels.sort(key=lambda t: -t[0])
    cdist = float(np.linalg.norm(centre - cam.pos))

    def panel(a0, a1, h0, h1, outer, am):
        quad = ring([a0, a1], [0.42, 0.42]) + flared([a1, a0], [h1, h0])
        if outer:
            sun = max(0.0, math.cos(am) * SUN[0] + math.sin(am) * SUN[2])
            tone = base * (0.72 + 0.35 * sun)
        else:
            tone = base * 0.60
        p.poly2(quad, tone)
        # Woven courses across the panel and a stake along its edge.
        for k in range(1, 7):
            f = k / 7
            p.line(flared([a0, a1], [0.42 + (h0 - 0.42) * f, 0.42 + (h1 - 0.42) * f]),
                   min(1.0, tone * 1.25), max(1, 0.012 * s))
        p.line([ring([a0], [0.42])[0], flared([a0], [h0])[0]], tone * 0.75, max(1, 0.010 * s))
        # Rolled rim along the top.
        p.line(flared([a0, a1], [h0, h1]), min(1.0, base * 1.3), max(1, 0.045 * s))

    for t in panels:
        if t[0] >= cdist:
            panel(*t[1:])
    # Cushion on the seat.
    p.poly2(high, min(1.0, 0.93 * light))
    p.line(high + high[:1], 0.6 * light, max(1, 0.012 * s))
    for t in panels:
        if t[0] < cdist:
            panel(*t[1:])


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for q in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    for q in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    return lower[:-1] + upper[:-1]


# Wicker chairs set out on the lawn before the stand: (x, z, facing).
LAWN_CHAIRS = [(1.4, -2.0, 250), (2.6, -2.6, 215), (4.6, -2.1, 290), (5.9, -3.3, 240),
               (7.6, -2.4, 200), (8.8, -3.6, 275), (10.6, -2.2, 230), (12.6, -3.1, 320),
               (14.6, -2.3, 245), (17.5, -3.0, 280), (20.5, -2.2, 235)]
# The picture is taken from the clubhouse balcony, beside one of its columns.
CAMERA = dict(pos=(-4.0, 3.6, -9.0), yaw_deg=48.0, fov_deg=52.0, horizon=0.46)


def paint_lawn_chairs(p):
    chairs = sorted(LAWN_CHAIRS, key=lambda c: -p.cam.point(c[0], 0, c[1])[2])
    for x, z, facing in chairs:
        paint_chair(p, x, 0.0, z, facing, 0.96 + 0.04 * p.rng.random())


# ---------------------------------------------------------------- ageing

def blur(a, sigma):
    """Separable Gaussian blur with edge clamping (PIL cannot blur float images)."""
    r = max(1, int(math.ceil(3 * sigma)))
    k = np.exp(-0.5 * (np.arange(-r, r + 1) / sigma) ** 2)
    k = (k / k.sum()).astype(np.float32)
    b = np.pad(a, ((0, 0), (r, r)), mode="edge")
    a = sum(k[i] * b[:, i:i + a.shape[1]] for i in range(2 * r + 1))
    b = np.pad(a, ((r, r), (0, 0)), mode="edge")
    return sum(k[i] * b[i:i + a.shape[0], :] for i in range(2 * r + 1)).astype(np.float32)


def age(img, rng):
    """Turn the clean render into an old print."""
    a = np.asarray(img, np.float32)
    h, w = a.shape
    # Soft focus: a gently blurred image with a broad halation glow.
    soft = blur(a, 0.6)
    glow = blur(a, 4.0)
    a = 0.80 * soft + 0.20 * glow
    # Tone: a gentle S-curve for the print's contrast, then lifted blacks
    # and rolled-off highlights, as on a faded paper.
    a = np.clip(a, 0, 1)
    a = a * a * (3 - 2 * a) * 0.6 + a * 0.4
    a = 0.06 + 0.87 * a
    # Vignette: the lens darkens the corners.
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    rx = (xx - w / 2) / (w / 2)
    ry = (yy - h / 2) / (h / 2)
    rr = np.sqrt(rx * rx * 0.85 + ry * ry)
    a *= 1.0 - 0.42 * np.clip(rr - 0.5, 0, None) ** 1.5
    # Uneven exposure across the plate.
    a *= 1.0 + 0.05 * np.sin(xx / w * 2.3 + 0.7) * np.cos(yy / h * 1.7)
    # Film grain: fine noise, slightly clumped, strongest in the mid tones.
    g = blur(rng.standard_normal((h, w)).astype(np.float32), 0.45)
    g /= g.std() + 1e-6
    a += 0.022 * g * (0.5 + 2.0 * a * (1 - a))
    # A few soft specks of dust, mostly light (dirt on the negative).
    dust = np.zeros((h, w), np.float32)
    for _ in range(7):
        x, y = rng.integers(0, w), rng.integers(0, h)
        dust[y, x] = (1.0 if rng.random() < 0.75 else -1.0) * (2.0 + 3.0 * rng.random())
    a += blur(dust, 0.6) * 0.35
    return np.clip(a, 0, 1)


def render(seed=1905):
    rng = np.random.default_rng(seed)
    cam = Camera(**CAMERA)
    p = Painter(cam, rng)
    paint_sky_and_ground(p)
    paint_shell(p)
    paint_rows(p)
    paint_front(p)
    for x in sorted(COLUMN_XS, reverse=True):
        paint_column(p, x, COLUMN_Z, 0.0, COLUMN_TOP, 0.15, 1.4, ornate=False)
    paint_fascia(p)
    paint_lawn_chairs(p)
    # The balcony's own column, close to the camera on the left.
    fx = cam.pos[0] + 3.1 * cam.fwd[0] - 1.05 * cam.right[0]
    fz = cam.pos[2] + 3.1 * cam.fwd[2] - 1.05 * cam.right[2]
    top = 4.5
    # Its beam runs back over the camera, so only a stub shows at the top.
    beam = [(fx + d * cam.fwd[0], top + dy, fz + d * cam.fwd[2])
            for d, dy in ((0.25, 0.0), (-3.0, 0.0), (-3.0, 0.35), (0.25, 0.35))]
    p.poly(beam, 0.55)
    paint_column(p, fx, fz, 0.0, top, 0.13, 0.0, ornate=True)
    small = p.img.resize((WIDTH, HEIGHT), Image.BOX)
    out = age(np.asarray(small, np.float32), rng)
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "L")
