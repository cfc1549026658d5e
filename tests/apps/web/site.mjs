// The site on 127.0.0.1 for the tests and benchmarks: one address, which a test can take
// off the network, serve anew from another folder, or cut off half way through a file.
import { createServer } from 'node:http';
import { siteHandler } from '../../../scripts/serve-web.mjs';

// The site at one address, whatever folder serves it, with the paths it was asked for in
// `requests` and any pages a test adds beside the site's files (a course page with a frame).
export class TestSite {
  requests = [];
  pages = new Map();

  static async start(folder) {
    const site = new TestSite();
    await site.online(folder);
    return site;
  }

  get url() { return `http://127.0.0.1:${this.port}/`; }

  // Served from that folder, at the same address as before; a request for a path that
  // drop(path) picks has its connection cut, as a network that fails half way would.
  async online(folder = this.folder, { drop = () => false } = {}) {
    await this.offline();
    this.folder = folder;
    const handler = siteHandler(folder);
    this.server = createServer((request, response) => {
      const path = new URL(request.url, this.url).pathname;
      this.requests.push(path);
      if (drop(path)) request.socket.destroy();
      else if (this.pages.has(path)) response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(this.pages.get(path));
      else handler(request, response);
    });
    await new Promise((resolve) => this.server.listen(this.port ?? 0, '127.0.0.1', resolve));
    this.port = this.server.address().port;
  }

  // Nobody answers at the address: connections are refused.
  async offline() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
}
