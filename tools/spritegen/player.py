"""The player: body looks per health, hands per health, eyes, hand poses.

Body canvas 32×32 (0.32 units), pivot at the centre, facing up (the face is
toward the top). The eye sprites sit on the face at (±3.5, −5.5) px from the
centre, i.e. (±0.035, +0.055) world units.
"""

import palette as P
from shapes import ball, oval, tone
from svg import Svg, OUTLINE

EYE_OFFSETS = [(-3.5, -5.5), (3.5, -5.5)]   # px from the body centre (y down)


def _body(svg, hoodie=P.HOODIE, skin=P.SKIN, hair=P.HAIR, stroke=True):
    # Shoulders and arms stubs, then the head with its hair on the back half.
    oval(svg, 16, 18.5, 14, 8.5, hoodie, stroke=stroke)
    svg.path("M9 21 Q16 25 23 21", None, stroke=hoodie[1], sw=1.0)  # hood fold
    ball(svg, 16, 15, 8.5, skin, stroke=stroke)
    svg.path("M7.5 15.5 A8.5 8.5 0 0 0 24.5 15.5 Q24.5 12.5 21 12.8 Q16 13.6 11 12.8 Q7.5 12.5 7.5 15.5 Z",
             tone(svg, hair[0], hair[1]), stroke=stroke)


def _eyes_in(svg, kind):
    """Eyes drawn into the body for the looks where the eye sprites are hidden."""
    for dx, dy in EYE_OFFSETS:
        x, y = 16 + dx, 16 + dy
        if kind == "x":
            svg.line(x - 1.6, y - 1.6, x + 1.6, y + 1.6, sw=1.2)
            svg.line(x - 1.6, y + 1.6, x + 1.6, y - 1.6, sw=1.2)
        else:  # stunned white rings
            svg.circle(x, y, 1.9, P.EYE_WHITE, sw=1.0)
            svg.circle(x, y, 0.6, OUTLINE, stroke=False)


def _bandaid(svg, x, y, angle):
    svg.group(f"rotate({angle} {x} {y})")
    svg.rect(x - 3.2, y - 1.1, 6.4, 2.2, P.BANDAGE[0], sw=0.8, rx=0.8)
    svg.rect(x - 0.9, y - 1.1, 1.8, 2.2, P.BANDAGE[1], stroke=False)
    svg.end()


def _scratch(svg, x, y, length=4.0):
    for i in range(3):
        svg.line(x + i * 1.3, y, x + i * 1.3 + length * 0.5, y + length, stroke=P.BLOOD[0], sw=0.9)


def player(hp):
    s = Svg(32, 32)
    if hp >= 3:
        _body(s)
    elif hp == 2:
        _body(s)
        s.path("M4.5 17 l2 -1.5 l1 2 l2 -1.2 l0.6 2.6 l-2.4 1.4 Z", P.SKIN[1], stroke=OUTLINE, sw=0.8)  # torn sleeve
        _bandaid(s, 20, 18.5, -30)
        s.circle(12, 20.5, 1.3, "#7b5aa6", stroke=False, opacity=0.8)  # bruise
    else:
        _body(s, hoodie=("#3569b5", "#244a86"))
        s.path("M3 18 l2.5 -2 l1.2 2.3 l2 -1.5 l0.8 3.2 l-3 1.8 Z", P.SKIN[1], stroke=OUTLINE, sw=0.8)
        s.path("M25 21 l2.6 -1.2 l0.4 2.4 l-2.2 0.8 Z", P.SKIN[1], stroke=OUTLINE, sw=0.8)
        _scratch(s, 8, 19.5)
        _scratch(s, 20.5, 18.5, 3.5)
        _bandaid(s, 19.5, 13.5, 35)
        s.circle(12.5, 16.5, 1.4, P.BLOOD[0], stroke=False)
    return s


def player_dead():
    s = Svg(32, 32)
    s.ellipse(17.5, 18.5, 14, 11, P.BLOOD[1], stroke=False, opacity=0.85)
    _body(s, hoodie=("#5a6f8c", "#44546b"), skin=("#d9c1ae", "#b89f8c"), hair=("#574131", "#3b2b1f"))
    _eyes_in(s, "x")
    return s


def player_invisible():
    s = Svg(32, 32)
    s.group(opacity=0.45)
    _body(s, hoodie=("#bfe6ff", "#8cc9ef"), skin=("#e8f6ff", "#c4e2f5"), hair=("#a9cbe3", "#86aecb"),
          stroke="#5f8fb3")
    s.end()
    return s


def player_blown_up():
    s = Svg(32, 32)
    # Soot splash, charred body, frizzled hair.
    s.poly([(2, 16), (6, 9), (9, 12), (12, 4), (16, 9), (21, 3), (23, 10), (29, 7), (27, 15), (31, 21),
            (25, 23), (27, 29), (19, 26), (14, 31), (11, 25), (4, 27), (6, 21)], "#2a2628", stroke=False,
           opacity=0.7)
    oval(s, 16, 18.5, 14, 8.5, ("#3d3a3e", "#2a282c"))
    s.path("M6 20 l3 -1 M22 22 l3 -2 M13 23 l2 1", None, stroke="#e0602a", sw=0.9)
    ball(s, 16, 15, 8.5, ("#6b5a50", "#4d3f38"))
    s.poly([(7.5, 15), (6, 11), (9.5, 12), (10, 8), (13, 11), (16, 7), (19, 11), (22, 8), (22.5, 12),
            (26, 11), (24.5, 15), (21, 21.5), (11, 21.5)], "#1f1b1c", sw=1.0)
    _eyes_in(s, "ring")
    return s


def vest():
    """Worn over the body while the player has armoured hearts, 32×32."""
    s = Svg(32, 32)
    s.path("M4 16 Q4 11 9.5 10.5 L12 15 Q16 17 20 15 L22.5 10.5 Q28 11 28 16 L27 24 Q16 28.5 5 24 Z",
           tone(s, "#4e5a48", "#384232"))
    s.rect(6.5, 17, 4.5, 4.5, "#384232", sw=1.0, rx=0.8)
    s.rect(21, 17, 4.5, 4.5, "#384232", sw=1.0, rx=0.8)
    return s


def hand(hp):
    """One hand, 10×10, as the hand script swaps it by health."""
    s = Svg(10, 10)
    if hp == "invi":
        ball(s, 5, 5, 3.8, ("#e8f6ff", "#c4e2f5"), stroke="#5f8fb3", opacity=0.45)
        return s
    ball(s, 5, 5, 3.8, P.SKIN)
    if hp == 2:
        s.rect(2.2, 4.1, 5.6, 1.8, P.BANDAGE[0], sw=0.6, rx=0.6)
    elif hp == 1:
        s.rect(1.6, 3.2, 6.8, 3.6, P.BANDAGE[0], sw=0.6, rx=0.8)
        s.line(2.2, 5, 7.8, 5, stroke=P.BANDAGE[1], sw=0.6)
        s.circle(6.3, 4.4, 0.9, P.BLOOD[0], stroke=False)
    return s


def _fist(s, x, y, r=3.6):
    ball(s, x, y, r, P.SKIN)


# Hand positions per grip, in px from the body centre (y down, front is up).
POSES = {
    "small": [(-2.2, -13.0), (2.2, -12.0)],   # both hands forward on one grip
    "big":   [(4.5, -5.0), (2.5, -14.0)],     # stock at the right shoulder, left hand on the fore-grip
    "melee": [(7.0, -6.5), (7.0, -10.5)],     # both hands on the handle, right side
}


def hand_pose(kind):
    """Both hands in their rest pose for a grip; canvas 32×40, centre = body centre."""
    s = Svg(32, 40)
    for dx, dy in POSES[kind]:
        _fist(s, 16 + dx, 20 + dy)
    return s


def melee_hands(swinging):
    """The two hands on a melee handle (katana, bat), 12×20, handle along the y axis."""
    s = Svg(12, 20)
    if swinging:
        s.group("rotate(-20 6 10)")
        _fist(s, 6, 8.2)
        _fist(s, 6, 12.6)
        s.end()
        s.path("M1 3 Q-1 10 2 17", None, stroke="#ffffff", sw=1.0, opacity=0.8)
    else:
        _fist(s, 6, 7.0)
        _fist(s, 6, 13.0)
    return s


def eye(aiming):
    """6×6 eye; the pupil looks forward (up)."""
    s = Svg(6, 6)
    s.ellipse(3, 3, 2.2, 2.6, P.EYE_WHITE, sw=0.9)
    if aiming:
        s.circle(3, 2.2, 1.2, P.PUPIL, stroke=False)
        # Lowered lid: the player squints down the sights.
        s.path("M0.7 3.2 Q3 1.6 5.3 3.2 L5.3 0.3 L0.7 0.3 Z", P.SKIN[0], stroke=False)
        s.path("M0.6 3.3 Q3 1.6 5.4 3.3", None, stroke=OUTLINE, sw=0.9)
    else:
        s.circle(3, 2.1, 1.25, P.PUPIL, stroke=False)
        s.circle(2.5, 1.6, 0.4, "#ffffff", stroke=False)
    return s


def build(w):
    w.save("player", "player1", player(3))
    w.save("player", "player2", player(2))
    w.save("player", "player3", player(1))
    w.save("player", "playerDead", player_dead())
    w.save("player", "playerInvi", player_invisible())
    w.save("player", "playerBlownUp", player_blown_up())
    w.save("player", "player_vest", vest())
    w.save("player", "hands_3HP", hand(3))
    w.save("player", "hands_2HP", hand(2))
    w.save("player", "hands_1HP", hand(1))
    w.save("player", "hands_Invi", hand("invi"))
    for kind in POSES:
        w.save("player", f"hand_{kind}", hand_pose(kind))
    w.save("player", "hands_melee_walking", melee_hands(False))
    w.save("player", "hands_melee_swinging", melee_hands(True))
    w.save("player", "eye", eye(False))
    w.save("player", "eye_aiming", eye(True))
