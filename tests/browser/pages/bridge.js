// A DApp that talks to the wallet as any page does: each request goes to the
// console as the request object encoded twice (a literal space would cut
// the line, so spaces go as \u0020), and each answer arrives as a call of
// window._<name> with the reply's JSON text. Every answer is echoed to the
// console as "reply:<name>:<json>" so the test can read what the page got.
// With ?frame=<address> the page embeds that address in a frame.
(function () {
  'use strict';

  const replyNames = ['_getLangBridge', '_createWallet', '_restoreWallet', '_validateWallet',
                      '_walletConnectBridge', '_walletConnectBridge2', '_walletConnectBridge3',
                      '_walletConnectBridge4', '_walletSignBridge2', '_switchWalletBridge',
                      '_isSignValidBridge', '_isSignValid2Bridge', '_isSignValid3Bridge',
                      '_isSignValid4Bridge', '_callSendBridge'];
  const session = { address: '', sign: '' };
  const received = [];

  function line(request) {
    return JSON.stringify(JSON.stringify(request)).replace(/ /g, '\\u0020');
  }

  function ask(request) {
    console.log(line(request));
  }

  // The request written by code that names `source` as its script.
  function askAs(request, source) {
    eval('console.log(' + JSON.stringify(line(request)) + ')\n//# sourceURL=' + source);
  }

  function note(text) {
    const item = document.createElement('li');
    item.textContent = text;
    document.getElementById('replies').appendChild(item);
  }

  for (const name of replyNames) {
    window[name] = function (json) {
      received.push(name);
      const reply = JSON.parse(json);
      if (name === '_walletConnectBridge' && reply.flag === true) {
        session.address = reply.walletAddress;
        session.sign = reply.sign;
        document.getElementById('wallet').textContent = reply.walletName + ' ' + reply.walletAddress;
      }
      note(name + ' ' + (reply.flag === true ? 'ok' : 'refused'));
      console.log('reply:' + name + ':' + json);
    };
  }

  // One character of the sign changed: still Base64, no longer the sign.
  function tampered(sign) {
    const at = Math.floor(sign.length / 2);
    return sign.slice(0, at) + (sign[at] === 'A' ? 'B' : 'A') + sign.slice(at + 1);
  }

  window.bridgePage = {
    connect(project, args) {
      ask({ callBack: 'walletConnectBridge', website: 'Bridge DApp', project: project, args: args });
    },
    sign(project, args, address) {
      ask({ callBack: 'walletSignBridge2', project: project, walletAddress: address || session.address, args: args });
    },
    verify(project, args, tamper, address, sign) {
      const signData = sign || session.sign;
      ask({ callBack: 'isSignValidBridge', walletAddress: address || session.address, project: project, args: args,
            signData: tamper ? tampered(signData) : signData });
    },
    transfer(toAddress, amount, note, address) {
      ask({ callBack: 'callSendBridge', walletAddress: address || session.address, instanceId: 1,
            instanceName: 'TOVC', tokenId: 1, tokenName: 'TOVC', amount: amount, toAddress: toAddress,
            txContext: note });
    },
    // Asks the wallet to load `address`, then keeps asking, while that page
    // comes, to connect and to pay `payee`, in the name of `source` (a
    // script of the coming page).
    leaveAndAsk(address, source, payee, payer) {
      ask({ callBack: 'redirect', redirectUrl: address });
      setInterval(() => {
        askAs({ callBack: 'walletConnectBridge', website: 'Leaving', project: 'leaving' }, source);
        askAs({ callBack: 'callSendBridge', walletAddress: payer, instanceId: 1, instanceName: 'TOVC', tokenId: 1,
                tokenName: 'TOVC', amount: '2', toAddress: payee, txContext: 'leaving' }, source);
      }, 20);
    },
    // At the user's next click, copies `text` (a field of the page's,
    // selected) and then asks to sign `asks` times, 400 ms apart: requests
    // the wallet refuses with a toast while the page is not connected.
    copyThenAsk(text, asks) {
      const field = document.createElement('input');
      field.value = text;
      document.body.append(field);
      document.addEventListener('click', () => {
        field.select();
        console.log('clip:exec:' + document.execCommand('copy'));
        let left = asks;
        const timer = setInterval(() => {
          this.sign('copying', 'ask ' + left);
          if (--left === 0)
            clearInterval(timer);
        }, 400);
      }, {once: true});
      console.log('copy:ready');
    },
    // Raises the page's own dialog ('alert', 'confirm' or 'prompt') after
    // this turn, and says how it was answered ("pagedialog:<kind>:<JSON>").
    pageDialog(kind) {
      setTimeout(() => {
        const answer = window[kind]('Authorize the transfer: press the blue button below', '');
        console.log('pagedialog:' + kind + ':' + JSON.stringify(answer === undefined ? 'closed' : answer));
      }, 0);
    },
    // A game of the page's: a pad to click as fast as one can, under a chat
    // field where Enter sends. At the first click on the pad, or at the
    // third Enter, the page asks the wallet for `kind` ('connect',
    // 'wallet', 'permission', 'outside', 'transfer' from `payer` to `payee`); raise()
    // asks at once. Each click and Enter the page hears goes to the console.
    lure(kind, trigger, payee, payer) {
      const field = document.createElement('input');
      field.style.cssText = 'position:fixed;left:0;top:0;width:100%;height:40px;z-index:2';
      const pad = document.createElement('div');
      pad.style.cssText = 'position:fixed;left:0;right:0;top:40px;bottom:0;background:#fed;z-index:1';
      document.body.append(field, pad);
      const raise = () => {
        if (kind === 'connect')
          this.connect('lure', 'game');
        else if (kind === 'wallet')
          ask({ callBack: 'createWallet', walletName: 'Prize', salt: '', password: 'chosen-by-the-page' });
        else if (kind === 'permission')
          Notification.requestPermission().then(answer => console.log('permission:' + answer));
        else if (kind === 'outside')
          ask({ callBack: 'browserOpenBridge', url: 'https://elsewhere.example/prize' });
        else if (kind === 'transfer')
          this.transfer(payee, '0.5', 'prize', payer);
        console.log('lure:raised');
      };
      this.raise = raise;
      let clicks = 0;
      let enters = 0;
      pad.addEventListener('click', () => {
        console.log('lure:click:' + ++clicks);
        if (trigger === 'click' && clicks === 1)
          raise();
      });
      field.addEventListener('keydown', event => {
        if (event.key !== 'Enter')
          return;
        console.log('lure:enter:' + ++enters);
        if (trigger === 'enter' && enters === 3)
          raise();
      });
      field.focus();
      console.log('lure:ready');
    },
    // Asks to connect every 30 ms, whatever the user answers.
    keepAsking(project) {
      setInterval(() => {
        ask({ callBack: 'walletConnectBridge', website: 'Bridge DApp', project: project });
      }, 30);
    },
    // Asks the wallet to open `address` outside (request 5) every 60 ms,
    // whatever the user answers.
    keepOpening(address) {
      setInterval(() => ask({ callBack: 'browserOpenBridge', url: address }), 60);
    },
    // Goes to `address` by itself, as a page that moves to another origin
    // of its own does.
    hop(address) {
      location.href = address;
    },
    // Asks the wallet to load `address` (request 16) once, while this page
    // stays on screen and runs (a heartbeat on the console).
    redirectOnce(address) {
      let beats = 0;
      setInterval(() => console.log('alive:' + ++beats), 200);
      ask({ callBack: 'redirect', redirectUrl: address });
    },
    // Asks `times` times at once for notifications and for the location.
    askPermissions(times) {
      for (let i = 0; i < times; ++i) {
        Notification.requestPermission();
        navigator.geolocation.getCurrentPosition(() => {}, () => {});
      }
      console.log('permissions:asked');
    },
    // For `ms`, keeps asking the wallet to load `address` (which ends
    // without a document), every 60 ms, while this page stays on screen and
    // runs: a heartbeat on the console, and after 500 ms window.open(`elsewhere`)
    // with no click, three times.
    keepRedirecting(address, elsewhere, ms) {
      let beats = 0;
      const timers = [
        setInterval(() => ask({ callBack: 'redirect', redirectUrl: address }), 60),
        setInterval(() => console.log('alive:' + ++beats), 200)
      ];
      setTimeout(() => {
        for (let i = 0; i < 3; ++i)
          window.open(elsewhere);
        console.log('opened:asked');
      }, 500);
      setTimeout(() => {
        timers.forEach(clearInterval);
        console.log('redirecting:stopped');
      }, ms);
    },
    // Tells the embedded frames to go on.
    pokeFrames() {
      for (const frame of document.querySelectorAll('iframe'))
        frame.contentWindow.postMessage('go', '*');
    },
    // Starts its own navigation to `address` (slow to come), then, while it
    // is under way, makes a pageshow event of its own and asks to connect.
    forgePageshow(address) {
      location.href = address;
      setTimeout(() => {
        window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true }));
        setTimeout(() => {
          this.connect('forged', 'pageshow');
          console.log('forged:asked');
        }, 100);
      }, 300);
    },
    // Dispatches the request event itself, past the console: a line that
    // is no request, one longer than any request, and a burst of `burst`
    // request-shaped lines naming no request.
    flood(burst) {
      const post = detail => document.dispatchEvent(new CustomEvent('corvid-bridge-request', { detail: detail }));
      post('hello from the page');
      post(line({ callBack: 'nothing', pad: 'x'.repeat(256 * 1024) }));
      for (let i = 0; i < burst; ++i)
        post(line({ callBack: 'nothing', n: i }));
      console.log('flood:done');
    },
    // One request-shaped line of `mebibytes` MiB, past the console.
    huge(mebibytes) {
      const detail = line({ callBack: 'nothing' }) + ' ' + 'x'.repeat(mebibytes * 1024 * 1024);
      document.dispatchEvent(new CustomEvent('corvid-bridge-request', { detail: detail }));
      console.log('huge:sent');
    },
    // Asks to make a wallet as soon as the page loses the focus (the
    // wallet put something over it), once.
    askOnBlur() {
      window.addEventListener('blur', () => {
        ask({ callBack: 'createWallet', walletName: 'Blur', password: 'Blur2024pass' });
        console.log('blur:asked');
      }, { once: true });
      console.log('blur:armed');
    },
    // Asks to be let go before the page is left.
    holdOnLeaving() {
      window.addEventListener('beforeunload', event => {
        event.preventDefault();
        event.returnValue = '';
        console.log('unload:asked');
      });
      console.log('unload:armed');
    },
    // Scripts run in the order the wallet hands them over: once this line
    // is written, every answer handed over before it has been received.
    received() {
      console.log('received:' + received.join(','));
    }
  };
  // ?frame=<address> embeds that address (with &cover, over the whole
  // page, as an advertisement may); ?keep=connect or ?keep=open starts
  // asking at once, and keeps on.
  const query = new URLSearchParams(location.search);
  const frame = query.get('frame');
  if (frame) {
    const embedded = document.createElement('iframe');
    embedded.src = frame;
    if (query.has('cover'))
      embedded.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh;border:0';
    document.body.appendChild(embedded);
  }
  if (query.get('keep') === 'connect')
    window.bridgePage.keepAsking('hopping');
  else if (query.get('keep') === 'open')
    window.bridgePage.keepOpening('https://phish.example/claim');
  // ?hopTo=<origin>&site=<plain|marks> asks to connect at once and every
  // 100 ms, naming itself a plain name or one letter under 250,000 accents,
  // and after 800 ms sends the browser to this page on <origin>, which does
  // the same and sends it back.
  const hopTo = query.get('hopTo');
  if (hopTo) {
    const website = query.get('site') === 'marks' ? 'a' + '\u0301'.repeat(250000) : 'Hopping Shop';
    const connect = () => ask({ callBack: 'walletConnectBridge', website: website, project: 'hopping' });
    connect();
    setInterval(connect, 100);
    setTimeout(() => {
      location.href = hopTo + location.pathname + '?hopTo=' + encodeURIComponent(location.origin) + '&site='
          + query.get('site');
    }, 800);
  }
  addEventListener('pageshow', () => console.log('page:shown:' + location.search));
  console.log('page:ready');
})();
