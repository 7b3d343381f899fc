#!/usr/bin/env python3
"""Writes the particle-file fixtures of the engine tests (run once; the outputs are committed).

Each file is an XML property list as 2D particle editors write it, with its texture embedded
as base64 text of a PNG file: gzipped for spray.plist, a zlib stream for swirl.plist.
"""
import base64
import gzip
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def plist(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>']
    for key, value in entries:
        lines.append(f"\t<key>{key}</key>")
        if isinstance(value, bool):
            lines.append("\t<true/>" if value else "\t<false/>")
        elif isinstance(value, int):
            lines.append(f"\t<integer>{value}</integer>")
        elif isinstance(value, float):
            lines.append(f"\t<real>{value}</real>")
        else:
            lines.append(f"\t<string>{value}</string>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def wrapped(text, width=76):
    return "\n".join(text[i:i + width] for i in range(0, len(text), width))


def colour(prefix, r, g, b, a):
    return [(prefix + "Red", r), (prefix + "Green", g), (prefix + "Blue", b), (prefix + "Alpha", a)]


common_zero_variance = (colour("startColorVariance", 0.0, 0.0, 0.0, 0.0)
                        + colour("finishColorVariance", 0.0, 0.0, 0.0, 0.0))

# A continuous, additive shower spray in gravity mode; its picture is a solid red square.
spray = [
    ("maxParticles", 120), ("duration", -1.0), ("emitterType", 0),
    ("particleLifespan", 1.5), ("particleLifespanVariance", 0.25),
    ("angle", 270.0), ("angleVariance", 12.0), ("speed", 160.0), ("speedVariance", 30.0),
    ("gravityx", 0.0), ("gravityy", -220.0),
    ("radialAcceleration", 0.0), ("radialAccelVariance", 0.0),
    ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0),
    ("sourcePositionx", 160.0), ("sourcePositiony", 400.0),
    ("sourcePositionVariancex", 6.0), ("sourcePositionVariancey", 0.0),
    ("startParticleSize", 14.0), ("startParticleSizeVariance", 4.0),
    ("finishParticleSize", 6.0), ("finishParticleSizeVariance", 0.0),
    ("rotationStart", 0.0), ("rotationStartVariance", 0.0), ("rotationEnd", 0.0), ("rotationEndVariance", 0.0),
    ("rotationIsDir", False),
] + colour("startColor", 1.0, 1.0, 1.0, 1.0) + colour("finishColor", 1.0, 1.0, 1.0, 0.25) + common_zero_variance + [
    ("blendFuncSource", 770), ("blendFuncDestination", 1),
    ("maxRadius", 0.0), ("maxRadiusVariance", 0.0), ("minRadius", 0.0), ("rotatePerSecond", 0.0),
    ("rotatePerSecondVariance", 0.0),
    ("textureFileName", "spray_dot.png"),
    ("textureImageData", wrapped(base64.b64encode(gzip.compress(png(8, 8, (255, 0, 0, 255)), mtime=0)).decode())),
    ("yCoordFlipped", 1),
]

# A short radius-mode swirl with normal blending; its picture is a solid green square.
swirl = [
    ("maxParticles", 60), ("duration", 0.5), ("emitterType", 1),
    ("particleLifespan", 1.0), ("particleLifespanVariance", 0.0),
    ("angle", 0.0), ("angleVariance", 180.0), ("speed", 0.0), ("speedVariance", 0.0),
    ("gravityx", 0.0), ("gravityy", 0.0),
    ("sourcePositionx", 0.0), ("sourcePositiony", 0.0),
    ("sourcePositionVariancex", 0.0), ("sourcePositionVariancey", 0.0),
    ("startParticleSize", 10.0), ("startParticleSizeVariance", 0.0),
    ("finishParticleSize", -1.0), ("finishParticleSizeVariance", 0.0),
    ("rotationStart", 0.0), ("rotationStartVariance", 0.0), ("rotationEnd", 360.0), ("rotationEndVariance", 0.0),
] + colour("startColor", 1.0, 1.0, 1.0, 1.0) + colour("finishColor", 1.0, 1.0, 1.0, 1.0) + common_zero_variance + [
    ("blendFuncSource", 1), ("blendFuncDestination", 771),
    ("maxRadius", 60.0), ("maxRadiusVariance", 0.0), ("minRadius", 10.0), ("minRadiusVariance", 0.0),
    ("rotatePerSecond", 180.0), ("rotatePerSecondVariance", 0.0),
    ("textureFileName", ""),
    ("textureImageData", base64.b64encode(zlib.compress(png(8, 8, (0, 255, 0, 255)), 9)).decode()),
]

# A sparkle that ends by itself and names no picture at all (the engine's dot).
burst = [
    ("maxParticles", 40), ("duration", 0.1), ("emitterType", 0),
    ("particleLifespan", 0.4), ("particleLifespanVariance", 0.1),
    ("angle", 90.0), ("angleVariance", 360.0), ("speed", 120.0), ("speedVariance", 20.0),
    ("gravityx", 0.0), ("gravityy", 0.0),
    ("startParticleSize", 12.0), ("finishParticleSize", 2.0),
] + colour("startColor", 1.0, 0.9, 0.3, 1.0) + colour("finishColor", 1.0, 1.0, 1.0, 0.0) + [
    ("blendFuncSource", 770), ("blendFuncDestination", 1),
]

for name, entries in (("spray.plist", spray), ("swirl.plist", swirl), ("burst.plist", burst)):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(plist(entries))
