"""What is rendered again, where hotspots fall, and how overlays combine. None needs Blender."""

import unittest

try:
    import numpy as np

    from kit.materials import BRASS, STEEL
    from kit.scene import at, build_scene, camera, part, renamed, shadowless
    from kit.shapes import box
    from pictures.frame import Frame
    from pictures.patch import difference_patch
    from pictures.pose import move, show
    from pictures.props import Hotspot, Overlay
    from pictures.stage import Stage
    from pictures.view import View
    from pipeline.fingerprint import fingerprint
except ModuleNotFoundError as error:
    if error.name.split(".")[0] in ("kit", "pictures", "pipeline"):
        raise
    raise unittest.SkipTest(f"{error.name} comes with art/build")


def stage(props=(), plate=STEEL, behind=STEEL, spare=STEEL):
    """A plate that spans 40 to 120 units right of the centre, and 60 to 100 above it."""

    def room():
        camera("front", (0, -4, 0), (0, 0, 0), view_height=3.2)
        with at((0.8, 0, 0.8)), part("plate"):
            box((0, 0, 0), (0.8, 0.0001, 0.4), plate)
        box((0, -6, 0), (1, 1, 1), behind)
        with part("spare", hidden=True):
            box((0, 0, 0), (0.1, 0.1, 0.1), spare)

    return Stage("test", room, "front", props)


def sources(described):
    return [fingerprint(job.sources.gather()) for job in described.jobs()]


class PicturesTest(unittest.TestCase):
    def test_only_what_shows_is_rendered_again(self):
        pictures, data = sources(stage([Hotspot("plate", name="plate")]))
        renamed = sources(stage([Hotspot("plate", name="dish")]))
        self.assertEqual(renamed[0], pictures)
        self.assertNotEqual(renamed[1], data)
        self.assertEqual(sources(stage(behind=BRASS, spare=BRASS))[0], pictures)
        self.assertNotEqual(sources(stage(plate=BRASS))[0], pictures)
        shown = [Overlay("spare", [show("spare")])]
        self.assertNotEqual(sources(stage(shown))[0], sources(stage(shown, spare=BRASS))[0])

    def test_a_hotspot_covers_its_part_in_every_state(self):
        for prop, expected in (
            (Hotspot("plate"), (80, -80, 80, 40)),
            (Overlay("slid", [move("plate", x=0.4)], on="plate"), (100, -80, 120, 40)),
            (Hotspot("spare"), (0, 0, 14, 14)),
        ):
            with self.subTest(prop.id):
                hotspot = prop.record(View(stage([prop])))["visual"]["hotspot"]
                np.testing.assert_allclose(list(hotspot.values()), expected, atol=0.2)

    def test_one_overlays_shadow_does_not_wipe_out_another(self):
        frame = Frame(40, 20)
        wall = np.full((60, 120, 3), 160, "u1")
        shaded, solid = wall // 2, np.zeros((60, 120), "f4")
        shaded[20:40, 10:30], solid[20:40, 10:30] = (200, 0, 0), 1
        pixels = difference_patch(wall, shaded, solid, frame.whole, frame).pixels
        alpha = pixels[..., 3:] / 255

        def laid_on(ground):
            return np.multiply(ground, 1 - alpha) + pixels[..., :3] * alpha

        np.testing.assert_allclose(laid_on(wall), shaded, atol=4)
        np.testing.assert_allclose(laid_on((0, 200, 0))[30, 90], (0, 100, 0), atol=10)

    def test_a_see_through_overlay_leaves_its_holes_clear_of_what_was_behind_them(self):
        # A stencil, shaded where it lies, with a hole that shows the wall darkened by its shadow.
        frame = Frame(40, 20)
        wall = np.full((60, 120, 3), 160, "u1")
        after, solid = wall // 2, np.zeros((60, 120), "f4")
        after[10:50, 10:110], solid[10:50, 10:110] = (230, 220, 190), 1
        after[20:40, 40:80], solid[20:40, 40:80] = 60, 0
        alpha = difference_patch(wall, after, solid, frame.whole, frame, veiled=False).pixels[
            ..., 3
        ]
        self.assertEqual(alpha[25:35, 45:75].max(), 0)
        self.assertEqual(alpha[12:18, 12:108].min(), 255)
        self.assertEqual(alpha[:5].max(), 0)

    def test_a_room_seen_from_another_keeps_its_parts_and_cameras_apart(self):
        def fan():
            camera("fan", (0, -1, 0), (0, 0, 0), view_height=1)
            with part("fan"), shadowless():
                box((0, 0, 0), (0.1, 0.1, 0.1), STEEL)

        def rooms():
            fan()
            with part("next door"), renamed("next: "), at((0, 5, 0)):
                fan()

        scene = build_scene(rooms)
        self.assertEqual(scene.parts["next: fan"].parent, "next door")
        self.assertEqual(scene.parts["next: fan/shadowless"].parent, "next: fan")
        self.assertEqual(len(scene.parts["fan"].pieces), 0)
        self.assertEqual(sorted(scene.cameras), ["fan", "next: fan"])

    def test_the_lobby_sees_operations_as_it_is(self):
        from rooms.lobby.door import OPERATIONS
        from rooms.lobby.room import lobby
        from rooms.operations.room import operations

        seen = build_scene(lobby).parts
        for name, own in build_scene(operations).parts.items():
            # What belongs to no part there belongs to the part that holds all of it here.
            if name and not name.startswith("/"):
                with self.subTest(name):
                    self.assertEqual(len(seen[OPERATIONS + name].pieces), len(own.pieces))
