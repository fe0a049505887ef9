"""Where a release is published, as the one setting at the top of
tools/release.sh says: the address of the folder its files are downloaded
from, with {version} in place of the version. The zip's Readme and the
package manifests take their addresses from here.
"""

import os
import re

RELEASE_SH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "release.sh")
SETTING = re.compile(r"^download='([^']*)'$", re.MULTILINE)


class AddressError(Exception):
    pass


def download_pattern(release_sh=RELEASE_SH):
    with open(release_sh, encoding="utf-8") as f:
        found = SETTING.findall(f.read())
    if len(found) != 1:
        raise AddressError(f"{release_sh}: no single line download='...'")
    pattern = found[0]
    if not re.match(r"^https://[^/\s]+/\S*\{version\}\S*/$", pattern):
        raise AddressError(f"download={pattern!r}: an https address of a folder, ending in '/', "
                           "with {version} in it")
    return pattern


def download_folder(version, pattern=None):
    return (pattern or download_pattern()).replace("{version}", version)


def homepage(pattern=None):
    """The project's page: the download address up to its releases (GitHub
    and the like), else the site itself."""
    pattern = pattern or download_pattern()
    m = re.match(r"^(https://.+?)/releases/", pattern)
    return m.group(1) if m else re.match(r"^https://[^/]+", pattern).group(0)
