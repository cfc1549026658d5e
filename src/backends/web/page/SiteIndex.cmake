# Writes the site's index, site.json: its version, the program's version and a hash of every
# file it keeps, so that any change to any file makes a new version; and those files, which
# the service worker keeps together. Run by the build once the site's files are made:
#   cmake -DSITE=DIR -DNAMES=a,b,c -DVERSION=1.0.0 -P SiteIndex.cmake
string(REPLACE "," ";" names "${NAMES}")
set(hashes "")
set(files "\"./\"")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND files ", \"./${name}\"")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 12 short)
# Written aside and renamed, so that the site never serves half an index.
file(WRITE ${SITE}/site.json.part "{ \"version\": \"${VERSION}-${short}\", \"files\": [${files}] }\n")
file(RENAME ${SITE}/site.json.part ${SITE}/site.json)
