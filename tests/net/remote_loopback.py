#!/usr/bin/env python3
"""Remote configuration and cross-promotion against a real server on loopback.

Starts tools/promo/promo_server.py's server on 127.0.0.1 (a free port), makes two short
videos with the ffmpeg command-line tool, and runs the headless game on scripted
scenarios against it: values applied, a bad value falling back alone, a failed fetch
using the kept copy, videos downloaded once across two runs, a cut download and a
damaged cached file fetched again, an oversize file refused, non-https addresses
refused, a hidden frame decoding nothing. Nothing leaves the loopback address; the
server is stopped at the end, and every game run is bounded in time.

usage: remote_loopback.py GLOAMREACH ASSETS
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "promo"))
import promo_server  # noqa: E402

GAME, ASSETS = sys.argv[1], sys.argv[2]
failures = []


def run(name, data, steps, remote_url, expect_pass=True):
    """Runs one scenario; returns the game's log. The store lives in data/<name>/."""
    os.makedirs(os.path.join(data, "scenarios"), exist_ok=True)
    path = os.path.join(data, "scenarios", name + ".json")
    with open(path, "w") as f:
        json.dump({"name": name, "steps": steps}, f)
    cmd = [GAME, "--headless", "--assets", ASSETS, "--data-dir", data, "--scenario", path]
    if remote_url:
        cmd += ["--remote-config", remote_url]
    try:
        p = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=240)
    except subprocess.TimeoutExpired:
        failures.append(name + ": the game did not end within 240 s")
        return ""
    if (p.returncode == 0) != expect_pass:
        said = [l for l in (p.stdout + p.stderr).splitlines() if not l.startswith("[info]") and not l.startswith("[debug]")]
        failures.append("%s: exit %d\n%s" % (name, p.returncode, "\n".join(said[-12:])))
    print(("ok   " if (p.returncode == 0) == expect_pass else "FAIL ") + name, flush=True)
    return p.stdout + p.stderr


def expect(cond, what):
    if not cond:
        failures.append(what)


def main():
    root = tempfile.mkdtemp(prefix="gloam-net-")
    served = os.path.join(root, "served")
    os.makedirs(served)
    promo_server.make_videos(served, seconds=2.0)
    server = promo_server.PromoServer(served).start()
    base = server.base
    try:
        cases(root, server, base)
    finally:
        server.stop()
    if failures:
        print("\n".join(failures))
        print("0 passed, %d failed" % len(failures))
        return 1
    print("remote configuration and cross-promotion on loopback: all checks held")
    return 0


SETTLE = {"net_settle": 60}


def cases(root, server, base):
    # 1. Every key applied; both videos downloaded; a second run against a failing
    # server uses the kept copy and downloads nothing again.
    data = os.path.join(root, "values")
    os.makedirs(data)
    good = {"adduration": "30", "ad_timeout": 10, "banner_refresh_time": "20", "use_full_collapsible_banner": True,
            "backup_network": "1", "limit_user_close_banner": "3", "ad_inhouse": promo_server.inhouse(base),
            "unused_key": "ignored"}
    url = server.write_remote(good, "values.json")
    applied = ["Remote.applied == true", "Remote.refused == 0", "Ads.AdDuration == 30", "Ads.adTimeOut == 10",
               "Remote.bannerRefreshTime == 20", "Ads.fullCollapsible == true", "Ads.backupNetwork == 1",
               "Remote.limitUserCloseBanner == 3", "CrossAds.total == 2"]
    # The second start finds the server answering 404.
    url = url.replace(base, base + "/once")
    log = run("values", data, [
        {"start": "menu"}, SETTLE,
        {"assert": applied + ["Remote.fetchState == \"success\"", "CrossAds.downloaded == 2",
                              "CrossAds.file.1 == true", "CrossAds.file.2 == true",
                              "CrossAds.stored.0 == 1", "CrossAds.stored.1 == 2",
                              "Messaging.subscribed == true", "Messaging.pushToken == true"]},
        {"services_restart": True}, SETTLE,
        {"assert": applied + ["Remote.fetchState == \"cached\"", "CrossAds.downloaded == 0",
                              "CrossAds.cachedKept == 2"]}], url)
    expect(os.path.exists(os.path.join(data, "values", "remote_config.json")), "values: no kept copy of the document")
    expect("using the copy kept" in log, "values: the fallback to the kept copy was not logged")
    expect(server.count("/videos/skyline.mp4") == 1 and server.count("/videos/bars.mp4") == 1,
           "values: a video was fetched again in the second run: %s" % server.hits)

    # 2. Bad values fall back alone, one line each; the good ones still apply.
    data = os.path.join(root, "bad")
    os.makedirs(data)
    url = server.write_remote({"adduration": "0", "ad_timeout": "1000000000", "banner_refresh_time": "abc",
                               "use_full_collapsible_banner": "maybe", "backup_network": "1",
                               "limit_user_close_banner": "3"}, "bad.json")
    log = run("bad", data, [{"start": "menu"}, SETTLE,
                            {"assert": ["Remote.refused == 4", "Ads.AdDuration == 15", "Ads.adTimeOut == 15",
                                        "Remote.bannerRefreshTime == 15", "Ads.fullCollapsible == false",
                                        "Ads.backupNetwork == 1", "Remote.limitUserCloseBanner == 3"]}], url)
    expect(log.count("refused (") == 4, "bad: expected one line per refused value")

    # 3. A cut download leaves nothing behind; a damaged cached file is fetched again.
    data = os.path.join(root, "cut")
    os.makedirs(data)
    cut = "5-%s/truncated/videos/skyline.mp4-%s/page/cut-Cut" % (base, base)
    url = server.write_remote({"ad_inhouse": cut}, "cut.json")
    run("cut", data, [{"start": "menu"}, SETTLE,
                      {"assert": ["CrossAds.failed == 1", "CrossAds.file.5 == false", "CrossAds.stored.0 == 0"]}], url)
    expect(not any(n.startswith("cache") for n in os.listdir(os.path.join(data, "cut"))),
           "cut: a part file or cache file was left: %s" % os.listdir(os.path.join(data, "cut")))
    url = server.write_remote({"ad_inhouse": promo_server.inhouse(base, promo_server.VIDEOS[1:])}, "damaged.json")
    before = server.count("/videos/bars.mp4")
    log = run("damaged", data, [
        {"start": "menu"}, SETTLE, {"assert": ["CrossAds.downloaded == 1", "CrossAds.file.2 == true"]},
        {"crossads_damage": 2}, {"services_restart": True}, SETTLE,
        {"assert": ["CrossAds.downloaded == 1", "CrossAds.cachedKept == 0", "CrossAds.file.2 == true"]}], url)
    expect(server.count("/videos/bars.mp4") == before + 2, "damaged: the damaged video was not fetched again")
    expect("no longer plays" in log, "damaged: the damaged file was not reported")

    # 4. An oversize file is refused (8 MiB per video) and nothing of it is kept.
    data = os.path.join(root, "big")
    os.makedirs(data)
    url = server.write_remote({"ad_inhouse": "7-%s/big/9437184-%s/page/big-Big" % (base, base)}, "big.json")
    log = run("big", data, [{"start": "menu"}, SETTLE, {"assert": ["CrossAds.failed == 1", "CrossAds.file.7 == false"]}],
              url)
    expect("larger than" in log, "big: the size cap was not what stopped it")

    # 5. Refused addresses: no plain http off loopback, no other scheme, for the document,
    # the videos and the pages; entries short of fields or with a taken id are left out.
    data = os.path.join(root, "refused")
    os.makedirs(data)
    for i, bad in enumerate(["http://gloamreach.invalid/remote.json", "ftp://127.0.0.1:%d/values.json" % server.port]):
        hits = sum(server.hits.values())
        log = run("refused%d" % i, data, [{"start": "menu"}, SETTLE,
                                          {"assert": ["Remote.fetchState == \"failure\"", "Remote.applied == false",
                                                      "Ads.AdDuration == 15"]}], bad)
        expect("refused " + bad in log, "refused: no line refusing " + bad)
        expect(sum(server.hits.values()) == hits, "refused: the server was asked for " + bad)
    entries = ";".join([
        "3-http://gloamreach.invalid/v.mp4-https://gloamreach.invalid/p-Plain",
        "4-%s/videos/bars.mp4-javascript:alert(1)-Script" % base,
        "6-%s/videos/bars.mp4" % base,
        "x-%s/videos/bars.mp4-%s/page/x-Bad" % (base, base),
        "8-%s/videos/bars.mp4-%s/page/ok-Ok" % (base, base),
        "8-%s/videos/skyline.mp4-%s/page/dup-Dup" % (base, base),
    ])
    url = server.write_remote({"ad_inhouse": entries}, "entries.json")
    log = run("entries", data, [{"start": "menu"}, SETTLE,
                                {"assert": ["CrossAds.listed == 1", "CrossAds.total == 1", "CrossAds.downloaded == 1",
                                            "CrossAds.file.8 == true"]}], url)
    expect(log.count("left out") == 5, "entries: expected five entries left out, one line each")

    # 6. The frame plays in the menu, a tap opens the page, and hidden it decodes nothing.
    data = os.path.join(root, "frame")
    os.makedirs(data)
    url = server.write_remote({"ad_inhouse": promo_server.inhouse(base, promo_server.VIDEOS[:1])}, "frame.json")
    run("frame", data, [
        {"start": "menu"}, SETTLE, {"wait": 1.0}, {"tap": "DailyPopup/Panel/CloseButton"}, {"wait": 0.5},
        {"wait_until": "CrossAds.framesShown > 10", "timeout": 60},
        {"assert": ["CrossAds.showing == true", "CrossAds.gameName == \"SkylineHop\""]},
        {"tap": "CrossAdsFrame/CrossAds/CrossAdsContent/ViewFrame"},
        {"assert": "CrossAds.lastOpened == \"%s/page/skylinehop\"" % base},
        {"tap": "PlayButton"}, {"wait": 2.0}, {"net_settle": 2},
        {"assert": ["CrossAds.showing == false", "CrossAds.decodedWhileHidden <= 1"]},
    ], url)


if __name__ == "__main__":
    sys.exit(main())
