// Starts the S3-compatible store the logo-upload tests and scripts/run use:
// loopback only, HTTPS with the certificate given, path-style buckets, and
// every signature checked (Version 2 and 4; the store's own key pair, S3RVER / S3RVER).
// Prints one JSON line with the port once it listens; ends when its
// standard input closes, so it never outlives the process that started it.
//
//   node start.js --directory DIR --key KEY.pem --cert CERT.pem [--port N] [--bucket NAME]...
'use strict';

const fs = require('fs');
const S3rver = require('@20minutes/s3rver');

function options(argv) {
  const parsed = { port: 0, buckets: [] };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${name} needs a value`);
    switch (name) {
      case '--directory': parsed.directory = value; break;
      case '--key': parsed.key = value; break;
      case '--cert': parsed.cert = value; break;
      case '--port': parsed.port = Number(value); break;
      case '--bucket': parsed.buckets.push(value); break;
      default: throw new Error(`unknown option ${name}`);
    }
  }
  for (const required of ['directory', 'key', 'cert'])
    if (!parsed[required]) throw new Error(`--${required} is required`);
  return parsed;
}

async function main() {
  const o = options(process.argv.slice(2));
  const server = new S3rver({
    address: '127.0.0.1',
    port: o.port,
    key: fs.readFileSync(o.key),
    cert: fs.readFileSync(o.cert),
    directory: o.directory,
    silent: true,
    vhostBuckets: false,
    configureBuckets: o.buckets.map(name => ({ name })),
  });
  // A put whose body was cut short (the client closed the connection)
  // stores nothing, as S3 does; the store alone would keep the bytes it got.
  server.middleware.unshift(async (ctx, next) => {
    try {
      await next();
    } finally {
      if (ctx.method === 'PUT' && !ctx.req.complete) {
        const [bucket, ...key] = ctx.path.split('/').slice(1).map(decodeURIComponent);
        if (bucket && key.length)
          await server.store.deleteObject(bucket, key.join('/')).catch(() => {});
      }
    }
  });
  const { port } = await server.run();
  process.stdout.write(JSON.stringify({ port }) + '\n');
  process.stdin.resume();
  process.stdin.on('end', () => server.close().finally(() => process.exit(0)));
  for (const signal of ['SIGINT', 'SIGTERM'])
    process.on(signal, () => server.close().finally(() => process.exit(0)));
}

main().catch(error => {
  process.stderr.write(`s3rver: ${error.message}\n`);
  process.exit(1);
});
