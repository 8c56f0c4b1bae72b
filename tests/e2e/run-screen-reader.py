"""Starts Orca as /usr/bin/orca does, for a test of its own: Orca refuses to
start while another Orca of the same user runs (another test, a desktop
session), and --replace would end that one. Here it neither looks for nor
names itself as an other Orca, so it stays out of everybody's way.

    run-screen-reader.py <orca's own options>"""
import runpy
import sys

sys.argv[0] = "orca"
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: None)
sys.exit(launcher["main"]())
