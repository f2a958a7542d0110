#!/usr/bin/python3
"""Checks of the performance table's reading of a run: python3 -m unittest discover -s Tools/perf"""

import os
import tempfile
import unittest

import perf_table


def rows(*somePlaces):
    """Meetings 100 ms apart in the given places, each (place, count[, logic ms, enemies])."""
    made, seconds = [], 0.0
    for place, count, *rest in somePlaces:
        logic, enemies = rest if rest else (0.5, 0)
        for _ in range(count):
            seconds += 0.1
            made.append({"place": place, "seconds": seconds, "frame_ms": 100.0, "logic_ms": logic,
                         "enemies": enemies, "triangles": 1000, "resident_mb": 200.0})
    return made


class LevelChanges(unittest.TestCase):
    def test_arrivals_are_timed_from_the_last_old_meeting_to_the_first_drawn_new_frame(self):
        run = rows(("Menu", 3), ("Hub", 4))
        run[3]["seconds"] += 0.5  # the load, in the first meeting's frame
        for row in run[4:]:
            row["seconds"] += 0.5
        self.assertEqual([(place, round(ms), first) for place, ms, first in perf_table.level_changes(run)],
                         [("Hub", 700, True)])

    def test_a_place_entered_again_is_no_first_entry_and_scenes_outside_the_levels_are_no_arrival(self):
        run = rows(("Hub", 3), ("Level 1", 3), ("Hub", 3), ("Menu", 3), ("Hub", 3))
        self.assertEqual([(place, first) for place, _, first in perf_table.level_changes(run)],
                         [("Level 1", True), ("Hub", False), ("Hub", False)])

    def test_a_change_at_the_log_s_end_without_a_drawn_frame_is_left_out(self):
        self.assertEqual(perf_table.level_changes(rows(("Hub", 3), ("Level 1", 1))), [])


class ReadPlay(unittest.TestCase):
    def test_a_last_row_cut_short_is_left_out(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "play.csv")
            with open(path, "w") as file:
                file.write("meeting,seconds,frame_ms,logic_ms,place,enemies,triangles,resident_mb\n"
                           "0,0.1,100,0.5,Level 2,3,1000,210.5\n1,0.2,100,0.5,Lev")
            self.assertEqual([(row["place"], row["enemies"], row["resident_mb"]) for row in perf_table.read_play(path)],
                             [("Level 2", 3, 210.5)])


class PlayFigures(unittest.TestCase):
    def test_the_load_frames_after_a_change_do_not_count_in_a_place_s_figures(self):
        run = rows(("Hub", 5), ("Level 1", 5))
        run[5]["frame_ms"], run[5]["logic_ms"] = 900.0, 40.0
        run[6]["frame_ms"] = 300.0
        level = perf_table.play_figures(run)["Level 1"]
        self.assertAlmostEqual(level["fps"], 10.0)
        self.assertAlmostEqual(level["logic_max"], 0.5)

    def test_the_busiest_second_is_the_window_of_highest_mean_logic_in_the_wave_level(self):
        run = rows(("Level 2", 40, 0.4, 2), ("Level 2", 30, 0.9, 7), ("Level 2", 40, 0.4, 2), ("Level 3", 60, 3.0, 9))
        mean, enemies = perf_table.busiest_logic(run)
        self.assertAlmostEqual(mean, 0.9)
        self.assertEqual(enemies, 7)
        self.assertIsNone(perf_table.busiest_logic(rows(("Level 2", 10))))


class Table(unittest.TestCase):
    def test_the_benchmarks_fill_the_cells_and_the_play_through_what_they_lack(self):
        benchmarks = {
            "ShippedLevelFrame/Level1/real_time": {"frames_per_second": 21.5, "triangles": 50090},
            "SceneLoadCached/Level1/manual_time": {"entries": 364, "static_colliders": 131},
            "LevelChangeCached/Level1/iterations:8/manual_time": {"real_time": 142.0},
        }
        run = rows(("Hub", 3), ("Level 1", 3), ("Hub", 3))
        text = perf_table.table({8: {"benchmarks": benchmarks, "play": run, "peak_mb": 250.0},
                                 2: {"benchmarks": {}, "play": None, "peak_mb": None}})
        level = next(line for line in text.splitlines() if line.startswith("Level 1"))
        for cell in ("21.5 / -", "142 / -", "364", "131", "50090 / 1000"):
            self.assertIn(cell, level)
        hub = next(line for line in text.splitlines() if line.startswith("Hub"))
        self.assertIn("200 / -", hub)  # the return to the hub, from the play-through
        self.assertIn("peak resident memory (MB): 250 / -", text)


if __name__ == "__main__":
    unittest.main()
